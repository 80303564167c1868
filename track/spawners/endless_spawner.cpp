/*
 * Picks the first script of an endless run and answers the questions that the shared spawn routine
 * in ScriptedStreetSpawner leaves to its subclasses. Initialize puts a script in place ahead of
 * GameStart, because OnGameStart builds the first street from whichever script is current. After
 * that the base class calls the overrides here as streets are appended and collectable timers are
 * set.
 */
#include "track/spawners/endless_spawner.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/tutorial_phase.h"
#include "track/spawn/spawn_script.h"
#include "track/street/street_controller.h"

void EndlessSpawner::Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) {
    ScriptedStreetSpawner::Initialize(prefabManager, runner);
    const std::string folder(TrackTexts::kDefaultSpawnScriptDir);
    // Phases are compared by number, so a last completed phase below MovementTutorial means the
    // tutorial script is still due.
    if (Configuration::lastCompletedBasicTutorialPhase() < static_cast<int>(TutorialPhase::MovementTutorial)) {
        if (const SpawnScript* tutorial = m_tutorialSpawnScript.Get()) {
            UseScript(*tutorial);
            return;
        }
        // Without a tutorial template, control falls through to the random choice below.
        engine::Log::Error(engine::FormatText(TrackTexts::kNoTutorialScript, {folder}));
    }
    SetRandomSpawnScript(folder, SpawnScriptReplaceOptions::None);
}

void EndlessSpawner::SetTutorialSpawnScript(SpawnScript* scriptTemplate) { m_tutorialSpawnScript = scriptTemplate; }

void EndlessSpawner::OnGameStart() {
    ResetSpawner();
    DynamicSpawnStart();
}

bool EndlessSpawner::LandsOnNewStreet(const float runnerDistance, const float landDistance, const float pathLength,
                                      const StreetController& /*street*/) const {
    // With the runner at 100 and the path now ending at 250, a landing at 180 gives true and one
    // at 260 is left to a later street.
    return runnerDistance <= landDistance && landDistance <= pathLength;
}

bool EndlessSpawner::StartsJetpack(const CollectableType type, float /*time*/) const {
    return type == CollectableType::Jetpack;
}

void EndlessSpawner::OnStreetSpawned(StreetController& street) {
    Messenger::Broadcast<StreetController*>(TovoEvent::SpawnerEvents::StreetSpawned, &street);
}

void EndlessSpawner::Describe(engine::TypeBuilder<EndlessSpawner>& type) {
    type.Base<ScriptedStreetSpawner>().Field("m_tutorialSpawnScript", &EndlessSpawner::m_tutorialSpawnScript);
}
