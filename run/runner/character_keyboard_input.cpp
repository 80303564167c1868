/*
 * Polls the keys once a frame and passes them to the runner as one movement vector plus separate
 * jump and crouch calls. Nothing is kept between frames: whether the crouch key lowers or raises
 * the runner is asked of the runner itself.
 */
#include "run/runner/character_keyboard_input.h"

#include <glm/vec3.hpp>

#include "engine/core/ref_codec.h"
#include "engine/input/input.h"
#include "run/runner/zorvik_character.h"

void CharacterKeyboardInput::Describe(engine::TypeBuilder<CharacterKeyboardInput>& type) {
    type.Field("m_character", &CharacterKeyboardInput::m_character)
        .Field("m_forwardKey", &CharacterKeyboardInput::m_forwardKey)
        .Field("m_turnLeftKey", &CharacterKeyboardInput::m_turnLeftKey)
        .Field("m_turnRightKey", &CharacterKeyboardInput::m_turnRightKey)
        .Field("m_jumpKey", &CharacterKeyboardInput::m_jumpKey)
        .Field("m_crouchKey", &CharacterKeyboardInput::m_crouchKey)
        .Field("m_runVelocity", &CharacterKeyboardInput::m_runVelocity);
}

void CharacterKeyboardInput::Update() {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    const engine::Input& input = engine::Input::Current();
    float sideways = 0.0f;
    // Left wins when both turn keys are held.
    if (input.GetKey(m_turnLeftKey)) {
        sideways = -m_runVelocity;
    } else if (input.GetKey(m_turnRightKey)) {
        sideways = m_runVelocity;
    }
    const float forward = input.GetKey(m_forwardKey) ? m_runVelocity : 0.0f;
    // Sent even when it is zero. Forward and right together give (1, 0, 1) at the default
    // velocity, not scaled back to length 1.
    runner->Move(glm::vec3(sideways, 0.0f, forward));
    if (input.GetKeyDown(m_jumpKey)) runner->Jump(true);
    // GetKeyDown reports only the frame of the press, so holding the key does not toggle the
    // crouch again.
    if (input.GetKeyDown(m_crouchKey)) {
        if (runner->isCrouching()) {
            runner->Standup();
        } else {
            runner->Crouch();
        }
    }
}
