/*
 * Lays the streets of a bonus track ahead of the runner, at most one per step. Initialize picks
 * and instantiates a list and subscribes to the events; the bonus event then resets the spawner
 * and starts a routine that calls SpawnStep once a frame. A step compares the path's length with
 * the runner's distance and, when more is needed, adds a street and gives it a module from the
 * list. Stop removes the subscriptions.
 */
#include "track/spawners/bonus_spawner.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/zorvik_character.h"
#include "track/bonus/bonus_texts.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/path/path_controller.h"
#include "track/spawners/bonus_spawn_list.h"
#include "track/street/street_controller.h"

namespace {

// The radius cleared around a revived runner.
constexpr float kReviveClearRadius = 50.0f;

}  // namespace

void BonusSpawner::Describe(engine::TypeBuilder<BonusSpawner>& type) {
    type.Base<Spawner>()
        .Field("m_minSpawnDistance", &BonusSpawner::m_minSpawnDistance)
        .Field("m_destroyDistance", &BonusSpawner::m_destroyDistance)
        .Field("m_spawnLists", &BonusSpawner::m_spawnLists)
        .Field("m_TutorialSpawnScript", &BonusSpawner::m_TutorialSpawnScript);
}

void BonusSpawner::Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) {
    Spawner::Initialize(prefabManager, runner);
    ChooseList();
    // Initialize may run again and choose another list; the guard keeps the handlers registered
    // once.
    if (!m_subscribed) Subscribe(true);
}

void BonusSpawner::ChooseList() {
    const bool tutorial =
        Configuration::lastCompletedSkateParkTutorialPhase() < static_cast<int>(SkateParkTutorialPhase::Completed);
    const BonusSpawnList* chosen = nullptr;
    if (tutorial) {
        chosen = m_TutorialSpawnScript.Get();
    } else if (!m_spawnLists.empty()) {
        const int pick = gameObject().world().random().Range(0, static_cast<int>(m_spawnLists.size()));
        chosen = m_spawnLists[static_cast<std::size_t>(pick)].Get();
    }
    // Without a choice m_spawnList keeps its former value; while that is empty, SpawnStep adds
    // nothing.
    if (!chosen) {
        engine::Log::Error(BonusTexts::kNoList);
        return;
    }
    engine::GameObject* instance = gameObject().world().Instantiate(chosen->gameObject(), &transform());
    m_spawnList = instance->GetComponent<BonusSpawnList>();
}

void BonusSpawner::Stop() {
    if (m_subscribed) Subscribe(false);
}

// One list of events serves both directions, so that each handler added is also removed.
void BonusSpawner::Subscribe(const bool add) {
    using GameState = TovoEvent::GameStateEvents;
    Messenger::SetListening(add, TovoEvent::BonusEvents::EnterBonus, Callback<>::Bind<&BonusSpawner::OnEnterBonus>(this));
    Messenger::SetListening(add, GameState::Reset, Callback<>::Bind<&BonusSpawner::ResetSpawner>(this));
    Messenger::SetListening(add, GameState::Revive, Callback<ReviveType>::Bind<&BonusSpawner::OnRevive>(this));
    m_subscribed = add;
}

void BonusSpawner::OnEnterBonus() {
    // The reset comes first, so the routine's first step works on the reset state.
    ResetSpawner();
    DynamicSpawnStart();
}

void BonusSpawner::OnRevive(ReviveType /*reviveType*/) { DeleteObstacles(kReviveClearRadius); }

void BonusSpawner::DeleteObstacles(const float radius) {
    m_clearing.Clear(gameObject().world(), checkTransform(), radius, ObstacleClearing::When::EndOfFrame);
}

void BonusSpawner::DynamicSpawnStart() {
    // A second routine beside the first would run SpawnStep twice a frame.
    if (m_spawnRoutine) StopCoroutine(m_spawnRoutine);
    m_spawnRoutine = StartCoroutine(SpawnRoutine());
}

PathController* BonusSpawner::Path() const { return engine::SceneService<PathController>::Current(gameObject().world()); }

engine::Routine BonusSpawner::SpawnRoutine() {
    // The first pass is the frame after EnterBonus.
    for (;;) {
        co_await engine::WaitForNextFrame();
        SpawnStep();
    }
}

bool BonusSpawner::SpawnStep() {
    const ZorvikCharacter* runner = characterController();
    PathController* path = Path();
    BonusSpawnList* list = m_spawnList.Get();
    // A missing part only skips this frame; the routine tries again on the next.
    if (!runner || !runner->motor() || !path || !list) return false;
    const float distance = runner->currentDistance();
    if (!m_isFirstSpawn) {
        const StreetController* last = path->lastStreet();
        // With a last street's spawn distance of 80, a minimum of 60 and the runner at 100,
        // nothing is added while the path reaches beyond 180. The first spawn skips this test.
        const float reach = std::max(last ? last->spawnDistance() : 0.0f, m_minSpawnDistance);
        if (path->maxLength() > distance + reach || list->FinishSpawn()) return false;
    }
    const StreetController* source = list->GetStreetAtIndex(0);
    if (!source) return false;
    // Cleared only once a template is found, so a failed first attempt stays exempt from the
    // length test.
    m_isFirstSpawn = false;
    path->DestroyBehind(distance - m_destroyDistance);
    engine::GameObject* instance = gameObject().world().Instantiate(source->gameObject());
    StreetController* street = instance->GetComponent<StreetController>();
    SetLastStreet(street);
    path->AddToPath(street);
    street->SpawnObstacles(list->GetNextObstacleBonus());
    return true;
}
