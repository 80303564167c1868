/*
 * Keeps the path supplied with streets while the runner moves, driven by messages and a per-frame
 * routine. GameStart goes to the subclass, which calls ResetSpawner and DynamicSpawnStart; from
 * then on SpawnStep decides whether a street is due, instantiates it and furnishes it. The current
 * script supplies both the street and its obstacle module, so it has to be in place before
 * ResetSpawner. Jetpack messages set a flag and a landing distance that SpawnStep reads, while the
 * random and restore messages swap the script and leave the streets already laid alone.
 */
#include "track/spawners/scripted_street_spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/jetpack_handler.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"
#include "track/spawn/spawn_script.h"
#include "track/spawners/jetpack_flight.h"
#include "track/spawners/obstacle_clearing.h"
#include "track/street/street_controller.h"

namespace {

// The runner's jetpack flight time in seconds; 0 (logged) when the runner has no jetpack handler.
float JetpackFlightTime(const ZorvikCharacter& runner) {
    if (const auto* handler = runner.gameObject().GetComponent<JetpackHandler>()) return handler->jetpackBaseTime();
    engine::Log::Warning(engine::FormatText(TrackTexts::kNoJetpackTime, {runner.gameObject().name()}));
    return 0.0f;
}

// The spawn script templates of a resource folder.
std::vector<const SpawnScript*> ScriptTemplates(engine::World& world, const std::string_view folder) {
    std::vector<const SpawnScript*> scripts;
    for (const engine::GameObject* root : world.resources().LoadAll<engine::GameObject>(folder)) {
        // Objects without a SpawnScript on their root are skipped, so a folder that has objects
        // can still give an empty list.
        if (const SpawnScript* script = root->GetComponent<SpawnScript>()) scripts.push_back(script);
    }
    return scripts;
}

}  // namespace

// ---- Events ---------------------------------------------------------------------------------

void ScriptedStreetSpawner::Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) {
    Spawner::Initialize(prefabManager, runner);
    engine::Log::Info(TrackTexts::kAddGameStartListener);
    if (!m_subscribed) Subscribe(true);
}

void ScriptedStreetSpawner::Stop() {
    if (m_subscribed) Subscribe(false);
}

// Adding and removing run through the same list, so a handler entered here is also taken out by
// Stop. Both passes must bind the same method and object for the removal to match.
void ScriptedStreetSpawner::Subscribe(const bool add) {
    const auto apply = [add](const ID id, const auto& handler) {
        Messenger::SetListening(add, id, handler);
    };
    using Self = ScriptedStreetSpawner;
    using GameState = TovoEvent::GameStateEvents;
    using PowerUp = TovoEvent::PowerUpEvents;
    using SpawnerEvents = TovoEvent::SpawnerEvents;
    // OnGameStart is pure virtual here, so the bound call lands in the subclass, which chooses how
    // the run begins.
    apply(GameState::GameStart, Callback<>::Bind<&Self::OnGameStart>(this));
    apply(GameState::Reset, Callback<>::Bind<&Self::ResetSpawner>(this));
    apply(GameState::CharacterInstanceChanged, Callback<ZorvikCharacter*>::Bind<&Self::OnCharacterInstanceChanged>(this));
    apply(TovoEvent::CollectableEvents::CollectableTimerSet,
          Callback<CollectableType, float>::Bind<&Self::OnCollectableTimerSet>(this));
    apply(PowerUp::JetpackEquipped, Callback<>::Bind<&Self::OnJetpackEquipped>(this));
    apply(PowerUp::JetpackOver, Callback<>::Bind<&Self::OnJetpackOver>(this));
    apply(SpawnerEvents::SetRandomSpawner,
          Callback<std::string, SpawnScriptReplaceOptions>::Bind<&Self::SetRandomSpawnScript>(this));
    apply(SpawnerEvents::RestorePreviousSpawner, Callback<std::string>::Bind<&Self::RestorePreviousSpawnScript>(this));
    m_subscribed = add;
}

void ScriptedStreetSpawner::OnCharacterInstanceChanged(ZorvikCharacter* runner) {
    // The qualified call swaps the runner and keeps the prefab manager. A plain Initialize would
    // reach the subclass's override, and EndlessSpawner's would choose a new script in the middle
    // of a run.
    Spawner::Initialize(prefabManager(), runner);
}

void ScriptedStreetSpawner::OnCollectableTimerSet(const CollectableType type, const float time) {
    if (!StartsJetpack(type, time)) return;
    m_jetpackMode = true;
    if (SpawnScript* script = m_spawnScript.Get()) script->OnJetpackEnabled();
}

// The landing distance is worked out once, when the jetpack is equipped, and SpawnStep compares
// later streets with that stored value.
void ScriptedStreetSpawner::OnJetpackEquipped() { m_jetpackLandDistance = GetJetpackEndDistance(); }

void ScriptedStreetSpawner::OnJetpackOver() {
    // The stored landing distance is left as it is; with the flag off SpawnStep no longer looks at
    // it.
    m_jetpackMode = false;
    if (SpawnScript* script = m_spawnScript.Get()) script->OnJetpackOver();
}

// ---- Streets --------------------------------------------------------------------------------

PathController* ScriptedStreetSpawner::Path() const {
    return engine::SceneService<PathController>::Current(gameObject().world());
}

StreetController* ScriptedStreetSpawner::NextStreetInstance() {
    SpawnScript* script = m_spawnScript.Get();
    const StreetController* next = script ? script->GetNextStreet() : nullptr;
    if (!next) return nullptr;
    engine::GameObject* instance = gameObject().world().Instantiate(next->gameObject());
    StreetController* street = instance ? instance->GetComponent<StreetController>() : nullptr;
    SetLastStreet(street);
    return street;
}

void ScriptedStreetSpawner::ResetSpawner() {
    PathController* path = Path();
    if (!path) {
        engine::Log::Error(TrackTexts::kSpawnerWithoutPath);
        return;
    }
    path->Reset();
    // The path has been reset by now, so without a script it gets no first street from here.
    if (!m_spawnScript) {
        engine::Log::Error(TrackTexts::kSpawnerWithoutScript);
        return;
    }
    StreetController* street = NextStreetInstance();
    if (!street) return;
    path->AddToPath(street);
    street->SpawnObstacles(m_spawnScript->GetNextObstacle());
}

void ScriptedStreetSpawner::DynamicSpawnStart() {
    // Two routines running side by side could append two streets in one frame, so the old one is
    // stopped first.
    if (m_spawnRoutine) StopCoroutine(m_spawnRoutine);
    m_spawnRoutine = StartCoroutine(SpawnRoutine());
}

engine::Routine ScriptedStreetSpawner::SpawnRoutine() {
    // The first pass is the frame after the start, so no frame gets two streets.
    for (;;) {
        co_await engine::WaitForNextFrame();
        SpawnStep();
    }
}

bool ScriptedStreetSpawner::SpawnStep() {
    ZorvikCharacter* runner = characterController();
    PathController* path = Path();
    if (!runner || !runner->motor() || !path) return false;
    const float distance = runner->currentDistance();
    // A forced spawn skips both the pause and the distance check, but still needs a runner with a
    // motor and a path.
    if (!m_ForceSpawn) {
        if (isPaused()) return false;
        const StreetController* last = path->lastStreet();
        // The last street can lengthen the reach but not shorten it below the minimum. With a
        // reach of 100 and the runner at 250, a street is due once the path ends at 350 or less.
        const float reach = std::max(last ? last->spawnDistance() : 0.0f, m_minSpawnDistance);
        if (path->maxLength() > distance + reach) return false;
    }
    // Old streets are removed just when a new one is due. With the runner at 250 and a destroy
    // distance of 30, the limit handed over is 220.
    path->DestroyBehind(distance - m_destroyDistance);
    StreetController* street = NextStreetInstance();
    // Returning here leaves m_ForceSpawn set, so a forced spawn that finds no street is tried
    // again on the next frame.
    if (!street) return false;
    OnStreetSpawned(*street);
    path->AddToPath(street);
    SpawnScript& script = *m_spawnScript;
    const bool landing =
        m_ForceSpawn || (m_jetpackMode && LandsOnNewStreet(distance, m_jetpackLandDistance, path->maxLength(), *street));
    street->SpawnObstacles(landing ? script.GetLandingObstacle() : script.GetNextObstacle());
    m_ForceSpawn = false;
    return true;
}

void ScriptedStreetSpawner::Continue() {
    Spawner::Continue();
    m_ForceSpawn = true;
}

// ---- Scripts --------------------------------------------------------------------------------

void ScriptedStreetSpawner::UseScript(const SpawnScript& scriptTemplate) {
    // An instance is run in place of the template, so its progress can be parked and resumed. The
    // script it replaces is not destroyed here; SetRandomSpawnScript parks that one beforehand.
    engine::GameObject* instance = gameObject().world().Instantiate(scriptTemplate.gameObject(), &transform());
    m_spawnScript = instance ? instance->GetComponent<SpawnScript>() : nullptr;
}

void ScriptedStreetSpawner::SetRandomSpawnScript(const std::string& requested, SpawnScriptReplaceOptions /*options*/) {
    // The resolved folder is used for loading and is also remembered below, so a script from a
    // level's own folder is later parked under that folder and not under the requested one.
    const std::string path = ScriptFolder(requested);
    engine::Log::Info(TrackTexts::kSetRandomSpawnScript);
    engine::World& world = gameObject().world();
    const std::vector<const SpawnScript*> templates = ScriptTemplates(world, path);
    // This check comes before the parking, so a failed request changes neither the current script
    // nor the parked ones.
    if (templates.empty()) {
        engine::Log::Error(engine::FormatText(TrackTexts::kNoSpawnScriptInFolder, {path}));
        return;
    }
    if (SpawnScript* current = m_spawnScript.Get()) {
        // m_currentSpawnScriptDir must still name the old folder here. Going from folder A to
        // folder B parks A's script under A, and the name becomes B at the end; restoring with key
        // A then finds it.
        engine::Ref<SpawnScript>& parked = m_queuedSpawnScripts[m_currentSpawnScriptDir];
        if (SpawnScript* older = parked.Get()) world.Destroy(&older->gameObject());
        parked = current;
    }
    UseScript(*templates[static_cast<std::size_t>(world.random().Range(0, static_cast<int>(templates.size())))]);
    m_currentSpawnScriptDir = path;
}

void ScriptedStreetSpawner::RestorePreviousSpawnScript(const std::string& key) {
    engine::Log::Info(TrackTexts::kRestorePreviousSpawnScript);
    // With nothing parked at all the request is dropped without an error, unlike a key that is
    // missing among other entries.
    if (m_queuedSpawnScripts.empty()) return;
    const auto parked = m_queuedSpawnScripts.find(key);
    // A parked handle whose script has since been destroyed reads none and is treated like a
    // missing key.
    SpawnScript* restored = parked != m_queuedSpawnScripts.end() ? parked->second.Get() : nullptr;
    if (!restored) {
        engine::Log::Error(engine::FormatText(TrackTexts::kNothingParkedUnder, {key}));
        return;
    }
    // The script being left is destroyed, not parked, so the next visit to its folder starts with
    // a new instance.
    if (SpawnScript* current = m_spawnScript.Get()) gameObject().world().Destroy(&current->gameObject());
    m_spawnScript = restored;
    // The entry goes because the script is current again; left in place, the next parking under
    // this key would destroy the script as an older one.
    m_queuedSpawnScripts.erase(parked);
    m_currentSpawnScriptDir = key;
}

// ---- Obstacles and the jetpack --------------------------------------------------------------

void ScriptedStreetSpawner::DeleteObstacles(const float radius) {
    m_clearing.Clear(gameObject().world(), checkTransform(), radius, ObstacleClearing::When::Now);
}

float ScriptedStreetSpawner::GetJetpackEndDistance() {
    ZorvikCharacter* runner = characterController();
    if (!runner || !runner->motor()) {
        engine::Log::Warning(TrackTexts::kNoJetpackRunner);
        return 0.0f;
    }
    engine::World& world = gameObject().world();
    // Without a jetpack handler the time is 0 and the walk covers nothing, which leaves the fall
    // as the whole distance added.
    const float flightTime = JetpackFlightTime(*runner);
    const float step = static_cast<float>(world.time().fixedDeltaTime);
    const float startDistance = runner->currentDistance();
    WalkJetpackFlight(*runner, flightTime, step);
    const float gravity = std::abs(runner->defaultGravityScale() * world.physics().gravity().y);
    const float height = runner->transform().position().y;
    // Speed and distance at the flight's end have to be read before the start distance is put
    // back, because the speed may depend on the distance.
    const float speed = runner->currentSpeed();
    const float flight = runner->currentDistance();
    runner->SetCurrentDistance(startDistance);
    // Zero gravity would make the fall below divide by zero, so the result is then the flight's
    // end without a fall.
    if (gravity == 0.0f) {
        engine::Log::Warning(TrackTexts::kNoGravity);
        return flight;
    }
    // The root is the time of a free fall from the height. Height 5 and gravity 10 give 1 second,
    // so a speed of 20 adds 20 * 0.25 * 1 = 5.
    return flight + speed * 0.25f * std::sqrt(std::abs(height / (-0.5f * gravity)));
}

void ScriptedStreetSpawner::Describe(engine::TypeBuilder<ScriptedStreetSpawner>& type) {
    type.Base<Spawner>()
        .Field("m_minSpawnDistance", &ScriptedStreetSpawner::m_minSpawnDistance)
        .Field("m_destroyDistance", &ScriptedStreetSpawner::m_destroyDistance)
        .Field("currentSpawnScriptDir", &ScriptedStreetSpawner::m_currentSpawnScriptDir);
}
