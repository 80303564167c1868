/*
 * Keeps the scene list and carries out scene changes. Load and unload calls only queue a request;
 * ProcessScenes later counts it down and does the work, so the old scenes are still there when
 * LoadScene returns. Unloading clears a scene's loaded flag but leaves the Scene in the list until
 * ProcessScenes sweeps it. Lookup by name, the count and the index skip unloaded scenes and the
 * don't-destroy scene.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/resources/tree_loader.h"

namespace engine {


Scene& World::CreateScene(std::string_view name) {
    m_scenes.push_back(std::make_unique<Scene>(m_nextSceneHandle++, std::string(name)));
    return *m_scenes.back();
}

// Can add a scene: without a loaded active scene it makes an empty "Untitled" one, which then
// counts in sceneCount().
Scene& World::activeScene() {
    if (!m_activeScene || !m_activeScene->m_loaded) {
        m_activeScene = &CreateScene("Untitled");
        m_activeScene->m_loaded = true;
    }
    return *m_activeScene;
}

bool World::SetActiveScene(Scene& scene) {
    if (!scene.m_loaded || &scene == m_dontDestroyScene) return false;
    m_activeScene = &scene;
    return true;
}

Scene* World::GetSceneByName(std::string_view name) const {
    for (const auto& scene : m_scenes) {
        if (scene->m_loaded && scene->m_name == name && scene.get() != m_dontDestroyScene) return scene.get();
    }
    return nullptr;
}

int World::sceneCount() const {
    return static_cast<int>(std::count_if(m_scenes.begin(), m_scenes.end(), [this](const auto& scene) {
        return scene->m_loaded && scene.get() != m_dontDestroyScene;
    }));
}

// Counts down over the loaded scenes in list order; an index out of range, negative ones included,
// gives null.
Scene* World::GetSceneAt(int index) const {
    for (const auto& scene : m_scenes) {
        if (!scene->m_loaded || scene.get() == m_dontDestroyScene) continue;
        if (index-- == 0) return scene.get();
    }
    return nullptr;
}

void World::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto request = std::make_unique<SceneRequest>();
    request->name = name;
    request->mode = mode;
    request->operation = std::make_shared<AsyncOperation>();
    m_sceneRequests.push_back(std::move(request));
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    LoadScene(name, mode);
    // LoadScene has just queued its request last. Without the countdown set here, framesLeft stays
    // 0 and the next ProcessScenes carries out the load.
    SceneRequest& request = *m_sceneRequests.back();
    request.framesLeft = request.frames = m_sceneLoadFrames;
    return request.operation;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(std::string_view name) {
    if (!GetSceneByName(name)) {
        Log::Error("Scene to unload is not loaded: " + std::string(name));
        return nullptr;
    }
    auto request = std::make_unique<SceneRequest>();
    request->unload = true;
    request->name = name;
    request->operation = std::make_shared<AsyncOperation>();
    request->framesLeft = request->frames = 1;
    m_sceneRequests.push_back(std::move(request));
    return m_sceneRequests.back()->operation;
}

int World::AddSceneLoadedHandler(SceneLoadedHandler handler) {
    m_sceneLoadedHandlers.emplace_back(m_nextHandlerId, std::move(handler));
    return m_nextHandlerId++;
}

void World::RemoveSceneLoadedHandler(int id) {
    std::erase_if(m_sceneLoadedHandlers, [id](const auto& entry) { return entry.first == id; });
}

void World::ProcessScenes() {
    // Requests made while processing wait for the next frame.
    std::vector<std::unique_ptr<SceneRequest>> requests = std::move(m_sceneRequests);
    m_sceneRequests.clear();
    for (auto& request : requests) {
        // With 3 frames, three calls report 0.3, 0.6 and 0.9, and the third may go on to load at
        // once. A request with 0 frames skips this block, and so the division by zero.
        if (request->framesLeft > 0) {
            --request->framesLeft;
            const float loaded = static_cast<float>(request->frames - request->framesLeft) / static_cast<float>(request->frames);
            request->operation->SetProgress(0.9f * loaded);
        }
        // A load held back by allowSceneActivation is queued again with framesLeft at 0 and tested
        // on each call; an unload ignores that flag.
        const bool ready = request->framesLeft == 0 && (request->unload || request->operation->allowSceneActivation);
        if (!ready) {
            m_sceneRequests.push_back(std::move(request));
            continue;
        }
        if (request->unload) {
            if (Scene* scene = GetSceneByName(request->name)) UnloadSceneNow(*scene);
        } else {
            LoadSceneNow(request->name, request->mode);
        }
        request->operation->Complete();
    }
    std::erase_if(m_scenes, [this](const auto& scene) { return !scene->m_loaded && scene.get() != m_activeScene; });
}

void World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    const std::optional<Json> document = m_resources->ReadJson("Scenes/" + name);
    if (!document) {
        Log::Error("Scene '" + name + "' couldn't be loaded");
        return;
    }
    const auto objects = document->find("objects");
    if (!document->is_object() || objects == document->end() || !objects->is_array()) {
        Log::Error("Scenes/" + name + ": expected {\"objects\": [...]}");
        return;
    }
    // The new tree is built before any scene is unloaded, so a file that fails to build leaves the
    // loaded scenes in place.
    TreeLoader loader(*this, *m_resources, "Scenes/" + name);
    for (const Json& node : *objects) {
        if (!loader.BuildRoot(node)) {
            loader.Finish();
            for (GameObject* root : loader.roots()) DestroyImmediate(root);
            return;
        }
    }
    if (!loader.Finish()) return;

    if (mode == LoadSceneMode::Single) {
        for (const auto& scene : m_scenes) {
            if (scene->m_loaded && scene.get() != m_dontDestroyScene) UnloadSceneNow(*scene);
        }
    }
    Scene& scene = CreateScene(name);
    scene.m_loaded = true;
    if (mode == LoadSceneMode::Single || m_activeScene == nullptr || !m_activeScene->m_loaded) m_activeScene = &scene;
    // Every root is linked before the first is activated, so activation meets the full scene. The
    // second loop walks a copy of the root list, which stays valid if activation adds or removes
    // roots.
    for (GameObject* root : loader.roots()) Link(*root, nullptr, &scene);
    for (GameObject* root : std::vector<GameObject*>(scene.m_roots)) RefreshActivation(*root);
    // Handlers run from a copy, so one may add or remove handlers; the change takes effect at the
    // next load.
    const auto handlers = m_sceneLoadedHandlers;
    for (const auto& [id, handler] : handlers) handler(scene, mode);
}

// Takes the last root afresh each time, so the loop depends on DestroyObjectNow removing it from
// m_roots. If the active scene goes, the first loaded scene in list order takes over; with none
// left the pointer stays null until a load or activeScene() sets it.
void World::UnloadSceneNow(Scene& scene) {
    while (!scene.m_roots.empty()) DestroyObjectNow(*scene.m_roots.back());
    scene.m_loaded = false;
    if (m_activeScene != &scene) return;
    m_activeScene = nullptr;
    for (const auto& other : m_scenes) {
        if (other->m_loaded && other.get() != m_dontDestroyScene) {
            m_activeScene = other.get();
            break;
        }
    }
}

}  // namespace engine
