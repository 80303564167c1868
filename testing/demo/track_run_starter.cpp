/*
 * Wires a runner up for play in a scene and sets it moving, all within Start. The order matters:
 * input first, then the rules that name the runner, then the announcement, and the movement last.
 * Without a runner it logs a warning and creates nothing.
 */
#include "testing/demo/track_run_starter.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/runner/input_listener.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"

namespace demo {

namespace {

// Rules that only name the scene's runner.
class SceneRules : public GameRules {
public:
    engine::Ref<ZorvikCharacter> runner;
    ZorvikCharacter* character() const override { return runner.Get(); }
};

}  // namespace

void TrackRunStarter::Describe(engine::TypeBuilder<TrackRunStarter>& type) {
    type.Field("m_runner", &TrackRunStarter::m_runner).Field("m_speed", &TrackRunStarter::m_speed);
}

void TrackRunStarter::Start() {
    ZorvikCharacter* runner = m_runner.Get();
    if (!runner) {
        engine::Log::Warning("TrackRunStarter on '" + gameObject().name() + "' has no runner");
        return;
    }
    auto* listener = runner->gameObject().GetComponent<InputListener>();
    // A listener already on the runner is reused, so it never gets a second one here.
    if (!listener) listener = runner->gameObject().AddComponent<InputListener>();
    runner->SetInput(listener);
    auto* rules = gameObject().world().CreateGameObject("Rules")->AddComponent<SceneRules>();
    // Set before Initialize and the broadcast, so whoever asks the rules for their character from
    // then on gets this runner.
    rules->runner = runner;
    rules->Initialize();
    Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, runner);
    gameObject().world().CreateGameObject("Controls")->AddComponent<ReadControls>();
    runner->SetCurrentSpeed(m_speed);
    runner->StartMovement();
}

}  // namespace demo
