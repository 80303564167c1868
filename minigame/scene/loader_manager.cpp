/*
 * Ties the part databases to the minigame's stay: Awake loads them and hooks the world's
 * scene-loaded event, and the arrival of "Home" unloads them and destroys the object. OnDestroy
 * then takes the hook away.
 */
#include "minigame/scene/loader_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/data/part_custom_data_base.h"
#include "minigame/minigame_texts.h"

namespace Zorvik::MiniGame {

namespace {
using LoaderManagerService = engine::SceneService<LoaderManager>;
using namespace Tovo::DAO;

// Works for a type with a static Instance() and a LoadItem(); a database without an instance is
// skipped.
template <class Database>
void LoadParts() {
    if (Database* const database = Database::Instance()) database->LoadItem();
}

template <class Database>
void UnloadParts() {
    if (Database* const database = Database::Instance()) database->UnLoadAllData();
}
}  // namespace

LoaderManager* LoaderManager::Instance() { return LoaderManagerService::Current(); }

void LoaderManager::Awake() {
    // A duplicate leaves before loading or hooking, so its m_sceneWatch stays 0.
    if (!LoaderManagerService::Claim(*this)) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    LoadParts<BootsCustomDataBase>();
    LoadParts<ChestCustomDataBase>();
    LoadParts<HeadCustomDataBase>();
    LoadParts<LegCustomDataBase>();
    // The object survives the load of "Home" long enough to see it.
    gameObject().world().DontDestroyOnLoad(gameObject());
    m_sceneWatch = gameObject().world().AddSceneLoadedHandler(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void LoaderManager::OnDestroy() {
    // The handler holds this, so it must not outlive the object.
    if (m_sceneWatch != 0) gameObject().world().RemoveSceneLoadedHandler(m_sceneWatch);
    m_sceneWatch = 0;
    LoaderManagerService::Unregister(*this);
}

void LoaderManager::OnSceneLoaded(const engine::Scene& scene) {
    // A restart loads "MiniGame" again and returns here, keeping the parts loaded.
    if (scene.name() != MiniGameTexts::kHomeScene) return;
    UnloadParts<BootsCustomDataBase>();
    UnloadParts<ChestCustomDataBase>();
    UnloadParts<HeadCustomDataBase>();
    UnloadParts<LegCustomDataBase>();
    gameObject().world().Destroy(&gameObject());
}

}  // namespace Zorvik::MiniGame
