/*
 * Lays the prefab manager's streets in index order and gives them random obstacles that suit their
 * environment type. GameStart resets the index, lays the opening streets and starts the per-frame
 * routine; ExitBonus swaps the last street for the next one and restarts that routine. The reset,
 * the routine and the bonus exit all draw from NextStreetInstance, so they share one running
 * index.
 */
#include "track/spawners/secuential_spawner.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/street/street_controller.h"
#include "track/track_texts.h"

namespace {

// The radius cleared around a revived runner.
constexpr float kSequentialReviveClearRadius = 50.0f;

}  // namespace

void SecuentialSpawner::Describe(engine::TypeBuilder<SecuentialSpawner>& type) {
    type.Base<Spawner>()
        .Field("m_minSpawnDistance", &SecuentialSpawner::m_minSpawnDistance)
        .Field("m_destroyDistance", &SecuentialSpawner::m_destroyDistance)
        .Field("currentIndex", &SecuentialSpawner::m_currentIndex);
}

void SecuentialSpawner::Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) {
    Spawner::Initialize(prefabManager, runner);
    engine::Log::Info(TrackTexts::kAddGameStartListener);
    // The flag keeps a repeated Initialize from subscribing the same handlers twice.
    if (!m_subscribed) Subscribe(true);
}

void SecuentialSpawner::Stop() {
    if (m_subscribed) Subscribe(false);
}

// The same list serves adding and removing, so a new handler belongs here and needs no separate
// line in Stop.
void SecuentialSpawner::Subscribe(const bool add) {
    using Self = SecuentialSpawner;
    using GameState = TovoEvent::GameStateEvents;
    Messenger::SetListening(add, GameState::GameStart, Callback<>::Bind<&Self::OnGameStart>(this));
    Messenger::SetListening(add, GameState::Reset, Callback<>::Bind<&Self::ResetSpawner>(this));
    Messenger::SetListening(add, GameState::Revive, Callback<ReviveType>::Bind<&Self::OnRevive>(this));
    Messenger::SetListening(add, GameState::CharacterInstanceChanged,
                            Callback<ZorvikCharacter*>::Bind<&Self::OnCharacterInstanceChanged>(this));
    Messenger::SetListening(add, TovoEvent::BonusEvents::ExitBonus, Callback<>::Bind<&Self::ContinueSpawnEndless>(this));
    m_subscribed = add;
}

void SecuentialSpawner::OnGameStart() {
    ResetSpawner();
    DynamicSpawnStart();
}

void SecuentialSpawner::OnRevive(ReviveType /*reviveType*/) {
    // Destruction waits for the end of the frame, so the cleared obstacles still exist for the
    // rest of this one.
    m_clearing.Clear(gameObject().world(), checkTransform(), kSequentialReviveClearRadius, ObstacleClearing::When::EndOfFrame);
}

void SecuentialSpawner::OnCharacterInstanceChanged(ZorvikCharacter* runner) {
    // The base version is called directly to change the runner while skipping the log line and the
    // subscription check of this class's Initialize.
    Spawner::Initialize(prefabManager(), runner);
}

PathController* SecuentialSpawner::Path() const {
    return engine::SceneService<PathController>::Current(gameObject().world());
}

StreetController* SecuentialSpawner::NextStreetInstance() {
    const PrefabManager* registry = prefabManager();
    const StreetController* next = registry ? registry->GetStreetAtIndex(m_currentIndex) : nullptr;
    // The index moves on even when no street was found at it, so the next call tries the following
    // entry instead of the same one.
    ++m_currentIndex;
    if (!next) return nullptr;
    engine::GameObject* instance = gameObject().world().Instantiate(next->gameObject());
    StreetController* street = instance ? instance->GetComponent<StreetController>() : nullptr;
    SetLastStreet(street);
    return street;
}

void SecuentialSpawner::SpawnRandomObstacles(StreetController& street) {
    // Without a prefab manager the street stays as it was instantiated, with no obstacles added.
    if (PrefabManager* registry = prefabManager()) street.SpawnObstacles(registry->GetRandomObstacle(street.enviromentType()));
}

void SecuentialSpawner::ResetSpawner() {
    // The index goes back to 0 even if the path turns out to be missing.
    m_currentIndex = 0;
    PathController* path = Path();
    if (!path) {
        engine::Log::Error(TrackTexts::kSpawnerWithoutPath);
        return;
    }
    path->Reset();
    // Two streets are laid up front, from indexes 0 and 1, so the routine goes on from index 2. A
    // missing street ends the loop early.
    for (int i = 0; i < 2; ++i) {
        StreetController* street = NextStreetInstance();
        if (!street) return;
        path->AddToPath(street);
        SpawnRandomObstacles(*street);
    }
}

void SecuentialSpawner::DynamicSpawnStart() {
    // The running routine is stopped first, since GameStart and ExitBonus can both arrive while
    // one is active.
    if (m_spawnRoutine) StopCoroutine(m_spawnRoutine);
    m_spawnRoutine = StartCoroutine(SpawnRoutine());
}

void SecuentialSpawner::ContinueSpawnEndless() {
    PathController* path = Path();
    // An empty path has no street to replace: no instance is made for it.
    StreetController* street = path && path->lastStreet() ? NextStreetInstance() : nullptr;
    if (street) {
        // The new street takes the place of the last one and is not appended behind it.
        path->ChangeLastStreet(street);
        SpawnRandomObstacles(*street);
    }
    // The routine restarts even when no street was replaced, so spawning goes on after the bonus
    // section.
    DynamicSpawnStart();
}

engine::Routine SecuentialSpawner::SpawnRoutine() {
    for (;;) {
        // The step comes before the wait, unlike in ScriptedStreetSpawner, so the first pass may
        // already append a street behind the opening ones.
        SpawnStep();
        co_await engine::WaitForNextFrame();
    }
}

bool SecuentialSpawner::SpawnStep() {
    const ZorvikCharacter* runner = characterController();
    PathController* path = Path();
    if (!runner || !runner->motor() || !path) return false;
    const float distance = runner->currentDistance();
    const StreetController* last = path->lastStreet();
    const float reach = std::max(last ? last->spawnDistance() : 0.0f, m_minSpawnDistance);
    // Equality counts as due: with the runner at 40 and a reach of 100, a path ending at 140 gets
    // a street and one ending at 141 does not.
    if (path->maxLength() > distance + reach) return false;
    path->DestroyBehind(distance - m_destroyDistance);
    StreetController* street = NextStreetInstance();
    // The streets behind the runner are already removed at this point, and the next frame tries
    // again with the following index.
    if (!street) return false;
    path->AddToPath(street);
    SpawnRandomObstacles(*street);
    return true;
}
