/*
 * Forwards static calls to whichever world is current at the moment of the call and keeps no state
 * of its own. World::Current() is used without a check, so a world has to be current first.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/world.h"

namespace engine {

// Scene operations on the current world. Loads take effect at the end of the frame.
class SceneManager {
public:
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
        World::Current().LoadScene(name, mode);
    }
    // The returned operation can be awaited with co_await in a routine, which then resumes in a
    // later frame, once isDone() holds.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single) {
        return World::Current().LoadSceneAsync(name, mode);
    }
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name) {
        return World::Current().UnloadSceneAsync(name);
    }
    static Scene& GetActiveScene() { return World::Current().activeScene(); }
    static bool SetActiveScene(Scene& scene) { return World::Current().SetActiveScene(scene); }
    // The answer is a pointer, unlike GetActiveScene, so test it before use.
    static Scene* GetSceneByName(std::string_view name) { return World::Current().GetSceneByName(name); }
    static int sceneCount() { return World::Current().sceneCount(); }
    static Scene* GetSceneAt(int index) { return World::Current().GetSceneAt(index); }
};

}  // namespace engine
