/*
 * Plays the movement tutorial without a player. A started phase is remembered, and its move is
 * made when the runner hits something in front; the board phase instead makes its move in the next
 * Update. Moves go through the input listener of the current rules' runner, and the object
 * destroys itself once the whole tutorial is completed.
 */
#include "testing/demo/tutorial_player.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/runner/input_listener.h"
#include "run/runner/zorvik_character.h"

namespace demo {

namespace {

// Null as soon as the rules, their runner or its input is missing; MakeMove then does nothing.
InputListener* RunnersInput() {
    const GameRules* const rules = GameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    return runner ? runner->input() : nullptr;
}

}  // namespace

// The subscriptions are only prepared here; Awake adds them and OnDestroy must remove them, as
// they are bound to this object.
TutorialPlayer::TutorialPlayer()
    : m_started(TovoEvent::TutorialEvents::BasicPhaseStarted,
                Callback<TutorialPhase>::Bind<&TutorialPlayer::OnPhaseStarted>(this)),
      m_completed(TovoEvent::TutorialEvents::BasicPhaseCompleted,
                  Callback<TutorialPhase>::Bind<&TutorialPlayer::OnPhaseCompleted>(this)),
      m_front(TovoEvent::CollisionEvents::Front, Callback<engine::Collision>::Bind<&TutorialPlayer::OnFrontCollision>(this)) {}

void TutorialPlayer::Awake() {
    m_started.Add();
    m_completed.Add();
    m_front.Add();
}

void TutorialPlayer::OnDestroy() {
    m_started.Remove();
    m_completed.Remove();
    m_front.Remove();
}

void TutorialPlayer::OnPhaseStarted(const TutorialPhase phase) {
    m_playing = true;
    m_phase = phase;
    // Only noted here, so that the board is not used from inside the phase event itself.
    m_boardDue = phase == TutorialPhase::Board;
}

void TutorialPlayer::Update() {
    if (!m_boardDue) return;
    // Cleared before the move, so each start of the board phase gives one move from Update.
    m_boardDue = false;
    MakeMove();
}

void TutorialPlayer::OnPhaseCompleted(const TutorialPhase phase) {
    m_playing = false;
    if (phase == TutorialPhase::MovementTutorial) gameObject().world().Destroy(&gameObject());
}

void TutorialPlayer::OnFrontCollision(const engine::Collision& /*collision*/) {
    // Hits before the first phase or between phases are ignored.
    if (m_playing) MakeMove();
}

void TutorialPlayer::MakeMove() const {
    InputListener* const input = RunnersInput();
    if (!input) return;
    switch (m_phase) {
        case TutorialPhase::Crouch: input->Crouch(); return;
        case TutorialPhase::Jump: input->Jump(); return;
        case TutorialPhase::MoveLeft: input->MoveLeft(); return;
        case TutorialPhase::MoveRight: input->MoveRight(); return;
        case TutorialPhase::Board: input->UseBoard(); return;
        case TutorialPhase::MovementTutorial: return;
    }
}

}  // namespace demo
