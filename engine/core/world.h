#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/service_registry.h"
#include "engine/core/time.h"

namespace engine {

class AudioSystem;
class CameraRenderSystem;
class Component;
class DebugGui;
class Input;
class Physics;
class RandomGenerator;
class Resources;
class WorldSystem;

// Owns every object, component and scene of one running game, its engine systems (physics,
// input, audio, rendering, the random stream) and its services, and runs its frames. A backend
// drives Step(); tests build a World of their own.
//
// The current world, which the static facades (Time, SceneManager, Physics, Input, Random, ...)
// reach, is the world of the innermost live Scope (Step and the application hooks open one);
// outside every scope it is the newest live world. Worlds may be destroyed in any order.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Without a live world: a logged error (an assertion in debug builds), then an inert world
    // that is never stepped.
    static World& Current();
    static World* CurrentOrNull();
    // Makes this world current for the lifetime of the scope. Scopes nest; a scope whose world
    // is destroyed stops counting.
    class Scope {
    public:
        explicit Scope(World& world);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class World;
        World* m_world;
        Scope* m_outer;
    };

    // One frame of the given real length (the default frame delta when omitted).
    void Step();
    void Step(double realDelta);
    void StepFrames(int frames);
    double frameDelta() const { return m_frameDelta; }
    void SetFrameDelta(double seconds) { m_frameDelta = seconds; }
    // Moves the realtime clock alone (a stall between frames).
    void AdvanceRealtime(double seconds) { m_time.realtimeSinceStartup += seconds; }

    TimeState& time() { return m_time; }
    const TimeState& time() const { return m_time; }

    // Objects.
    GameObject* CreateGameObject(std::string_view name);
    // An object outside every scene that gets no hooks: the root of a template.
    GameObject* CreateTemplateObject(std::string_view name);
    // A live copy of `source` (a template or a live object) under `parent` or at the scene root.
    GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Puts a built template-like tree live into the active scene (or under parent).
    void Spawn(GameObject& root, Transform* parent, Scene* scene = nullptr);
    // A copy outside every scene, with no hooks run; references inside the tree point into the copy.
    GameObject* CloneTree(const GameObject& source);

    // Deferred to the end of the frame (or `delay` seconds of game time later).
    void Destroy(GameObject* object, double delay = 0.0);
    void Destroy(Component* component, double delay = 0.0);
    void CancelDestroy(const GameObject* object);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    void DontDestroyOnLoad(GameObject& object);

    // Active objects in load order, hierarchy order within a scene.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const;
    // "name" or "a/b/c" from a scene root; active objects only.
    GameObject* Find(std::string_view path) const;
    void ForEachLiveObject(const std::function<bool(GameObject&)>& visit) const;

    // Scenes.
    Scene& activeScene();
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    int sceneCount() const;
    Scene* GetSceneAt(int index) const;
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Frames a background load takes to reach 0.9.
    void SetSceneLoadFrames(int frames) { m_sceneLoadFrames = frames < 1 ? 1 : frames; }
    using SceneLoadedHandler = std::function<void(Scene&, LoadSceneMode)>;
    int AddSceneLoadedHandler(SceneLoadedHandler handler);
    void RemoveSceneLoadedHandler(int id);

    // Routines.
    Coroutine StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const Coroutine& routine);
    void StopRoutinesOf(Component& owner);

    // Systems and services.
    void AddSystem(WorldSystem& system);
    void RemoveSystem(WorldSystem& system);
    Resources& resources() { return *m_resources; }
    // The engine systems of this world. Physics is made on first use (a world without colliders
    // has no Bullet world); existingPhysics never makes it.
    Physics& physics();
    Physics* existingPhysics() const { return m_physics.get(); }
    Input& input() { return *m_input; }
    AudioSystem& audio() { return *m_audio; }
    CameraRenderSystem& rendering() { return *m_rendering; }
    const CameraRenderSystem& rendering() const { return *m_rendering; }
    RandomGenerator& random() { return *m_random; }
    // Services and late-bound seams, one typed slot each (see ServiceRegistry).
    ServiceRegistry& services() { return m_services; }
    // Jobs posted from worker threads; drained at the start of every frame.
    MainThreadQueue& mainThreadQueue() { return m_mainThreadQueue; }

    // OnDebugGui on every live component whose type overrides it; the backend calls it once per
    // drawn frame (a headless test when it reads an overlay).
    void DrawDebugGui(DebugGui& gui);

    // Application hooks, raised by the backend (or a test).
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // OnApplicationQuit to every live component, then every object is destroyed.
    void Quit();
    bool quitting() const { return m_quitting; }
    // The process exit code a backend returns once the world has quit (0 unless set).
    int exitCode() const { return m_exitCode; }
    void SetExitCode(int code) { m_exitCode = code; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    // A scene load or unload waiting for the end of a frame.
    struct SceneRequest {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;
        int framesLeft = 0;
        int frames = 0;
    };
    struct TimedDestroy {
        Ref<Object> target;
        double due;
    };
    struct RoutineList;
    enum RoutinePhase { kPhaseFixed, kPhaseFrame, kPhaseEndOfFrame };
    static std::unique_ptr<RoutineList> MakeRoutineList();

    // Frame phases.
    void RunPendingStarts();
    void RunFixedSteps();
    // Calls the hook on the listed components whose type overrides it (hookBit, a kHook... bit).
    void ForEachUpdatable(void (Component::*hook)(), std::uint8_t hookBit);
    void ResumeRoutines(int phase);
    void ProcessDestroys();
    void ProcessScenes();
    template <class F>
    void ForEachSystem(F&& step);

    // Lifecycle.
    void Finish(RoutineState& routine);
    Component* OnComponentAttached(GameObject& object, Component& component);
    void RefreshActivation(GameObject& object);
    void ActivateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ReleaseObject(GameObject& object);
    void CallHook(Component& component, void (Component::*hook)());

    // Hierarchy and scenes.
    void Link(GameObject& root, Transform* parent, Scene* scene);
    GameObject* CloneNode(const GameObject& source, Transform* parent, CloneMap& clones,
                          std::vector<std::pair<const Component*, Component*>>& components);
    void AttachToScene(GameObject& root, Scene& scene);
    void DetachFromParentOrScene(GameObject& object);
    void SetSceneRecursive(GameObject& object, Scene* scene);
    Scene& CreateScene(std::string_view name);
    void LoadSceneNow(const std::string& name, LoadSceneMode mode);
    void UnloadSceneNow(Scene& scene);

    // Lists with stable order; removed entries become null until compacted.
    std::vector<Component*> m_startList;
    std::vector<Component*> m_updateList;
    bool m_listsDirty = false;
    void ListAdd(std::vector<Component*>& list, Component& component);
    void ListRemove(std::vector<Component*>& list, Component& component);
    void CompactLists();

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Ref<Object>> m_destroyQueue;
    std::vector<TimedDestroy> m_timedDestroys;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_activeScene = nullptr;
    Scene* m_dontDestroyScene = nullptr;
    std::vector<std::unique_ptr<SceneRequest>> m_sceneRequests;
    std::vector<std::pair<int, SceneLoadedHandler>> m_sceneLoadedHandlers;
    int m_nextSceneHandle = 1;
    int m_nextHandlerId = 1;
    int m_sceneLoadFrames = 3;

    std::unique_ptr<RoutineList> m_routines;
    std::vector<WorldSystem*> m_systems;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<AudioSystem> m_audio;
    std::unique_ptr<CameraRenderSystem> m_rendering;
    std::unique_ptr<RandomGenerator> m_random;
    std::unique_ptr<Physics> m_physics;
    // The queue outlives the services: a default service's workers may post to it as it ends.
    MainThreadQueue m_mainThreadQueue;
    ServiceRegistry m_services;
    TimeState m_time;
    double m_frameDelta = 1.0 / 60.0;
    bool m_quitting = false;
    int m_exitCode = 0;

    // The intrusive list of live worlds, oldest first.
    struct Detached {};
    explicit World(Detached);
    void Link();
    void Unlink();
    World* m_olderLive = nullptr;
    World* m_newerLive = nullptr;
    bool m_linked = false;
};

template <class T>
T* World::FindObjectOfType() const {
    T* found = nullptr;
    ForEachLiveObject([&found](GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& out) const {
    ForEachLiveObject([&out](GameObject& object) {
        object.GetComponents(out);
        return true;
    });
}

// The service registry of the current world.
inline ServiceRegistry& Services() { return World::Current().services(); }

}  // namespace engine
