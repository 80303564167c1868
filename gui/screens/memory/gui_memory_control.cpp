/*
 * Frees and preloads interface records whenever a scene has loaded. The ids on the manager's stack
 * and in the scene's ignore entry are kept, the other records are unloaded, and then the scene's
 * forced list is loaded. Start subscribes the handler and OnDestroy removes it, since the handler
 * holds a pointer to this object.
 */
#include "gui/screens/memory/gui_memory_control.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/resources/unused_assets.h"
#include "gui/screens/gui_manager.h"

void GUIMemoryControl::Describe(engine::TypeBuilder<GUIMemoryControl>& type) {
    // The cast below picks the UnLoadAllUIs without parameters from its overloads.
    type.Field("m_uiDataBase", &GUIMemoryControl::m_uiDataBase)
        .Field("m_guiManager", &GUIMemoryControl::m_guiManager)
        .Field("m_forceLoadInterfaces", &GUIMemoryControl::m_forceLoadInterfaces)
        .Field("m_ignoreUnloadInterfaces", &GUIMemoryControl::m_ignoreUnloadInterfaces)
        .Method("UnLoadAllUIs", static_cast<void (GUIMemoryControl::*)()>(&GUIMemoryControl::UnLoadAllUIs));
}

// The first match wins, so a second entry for the same scene has no effect. The pointer refers
// into entries and lives no longer than they do.
const GUIMemoryControl::UIForced* GUIMemoryControl::FirstForScene(std::span<const UIForced> entries,
                                                                  std::string_view sceneName) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [sceneName](const UIForced& entry) { return entry.sceneName == sceneName; });
    return found == entries.end() ? nullptr : &*found;
}

std::vector<int> GUIMemoryControl::KeepIds(std::span<const int> stack, std::span<const UIForced> ignoreEntries,
                                           std::string_view sceneName) {
    std::vector<int> keep(stack.begin(), stack.end());
    if (const UIForced* ignored = FirstForScene(ignoreEntries, sceneName)) {
        keep.insert(keep.end(), ignored->uiIds.begin(), ignored->uiIds.end());
    }
    return keep;
}

// Ids {7, 8, 9} load as 9, 8, 7.
std::vector<int> GUIMemoryControl::LoadOrder(const UIForced& uIForced) {
    return {uIForced.uiIds.rbegin(), uIForced.uiIds.rend()};
}

void GUIMemoryControl::UnLoadAllUIs(std::span<const int> ignoreIds) {
    if (Tovo::DAO::UIDataBase* database = m_uiDataBase.Get()) {
        std::vector<Tovo::DAO::UIData>& records = database->data();
        for (auto record = records.rbegin(); record != records.rend(); ++record) {
            if (std::find(ignoreIds.begin(), ignoreIds.end(), record->id) == ignoreIds.end()) record->UnloadAll();
        }
    }
    // Runs after the records have been unloaded, and also when there is no database.
    engine::UnloadUnusedAssets();
}

void GUIMemoryControl::LoadUIs(const UIForced& uIForced) {
    Tovo::DAO::UIDataBase* database = m_uiDataBase.Get();
    if (!database) return;
    for (const int id : LoadOrder(uIForced)) {
        // The result is dropped, as the call is made for the loading it does. Ids without a record
        // are skipped.
        if (Tovo::DAO::UIData* record = database->GetDataById(id)) record->ui<engine::GameObject>();
    }
}

void GUIMemoryControl::UnLoadAllUIs() {
    if (Tovo::DAO::UIDataBase* database = m_uiDataBase.Get()) database->UnLoadAllData();
}

void GUIMemoryControl::Start() {
    m_sceneLoadedHandler = engine::World::Current().AddSceneLoadedHandler(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
}

void GUIMemoryControl::OnDestroy() {
    // Zero means no handler is registered; the world itself may already be gone by now.
    if (m_sceneLoadedHandler == 0) return;
    if (engine::World* world = engine::World::CurrentOrNull()) world->RemoveSceneLoadedHandler(m_sceneLoadedHandler);
    m_sceneLoadedHandler = 0;
}

void GUIMemoryControl::OnSceneLoaded(std::string_view sceneName) {
    // Without a manager the stack counts as empty, and only the ignored ids are kept.
    const UI::GUIManager* manager = m_guiManager.Get();
    const std::vector<int> keep =
        KeepIds(manager ? std::span<const int>(manager->guiStack()) : std::span<const int>(), m_ignoreUnloadInterfaces,
                sceneName);
    // Unloading has to come first: the other way round, forced interfaces outside keep would be
    // dropped again.
    UnLoadAllUIs(keep);
    if (const UIForced* forced = FirstForScene(m_forceLoadInterfaces, sceneName)) LoadUIs(*forced);
}
