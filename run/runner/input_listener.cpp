/*
 * Passes steering calls on to the runner and holds one refused jump as a flag and a time, which
 * Update retries until it succeeds, grows too old or is cancelled by a crouch.
 */
#include "run/runner/input_listener.h"

#include "engine/core/time.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/zorvik_character.h"

void InputListener::Awake() { m_character = GetComponent<ZorvikCharacter>(); }

void InputListener::Update() {
    // The attempt comes before the age test, so a request past the buffer still gets one last try.
    if (!m_jump || TryJump()) return;
    if (engine::Time::time() - m_lastJumpTime > kJumpBufferSeconds) DropJump();
}

void InputListener::Jump() {
    if (m_jump) return;
    // Flag and time are set before the attempt, because a successful TryJump clears both.
    m_jump = true;
    m_lastJumpTime = engine::Time::time();
    TryJump();
}

void InputListener::Crouch() {
    DropJump();
    if (ZorvikCharacter* runner = m_character.Get()) runner->Crouch();
}

void InputListener::MoveLeft() {
    if (ZorvikCharacter* runner = m_character.Get()) runner->MoveLeft();
}

void InputListener::MoveRight() {
    if (ZorvikCharacter* runner = m_character.Get()) runner->MoveRight();
}

void InputListener::UseBoard() { Messenger::Broadcast<>(TovoEvent::InputEvents::UseBoard); }

bool InputListener::TryJump() {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner || !runner->Jump(true)) return false;
    DropJump();
    return true;
}

void InputListener::DropJump() {
    m_jump = false;
    m_lastJumpTime = kNoJumpTime;
}
