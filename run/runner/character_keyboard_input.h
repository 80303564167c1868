#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/input/key_code.h"
#include "run/runner/character_input.h"

class ZorvikCharacter;

// Moves and acts by keys: left and right strafe, forward runs, one key jumps and one crouches
// (or stands up again).
class CharacterKeyboardInput : public CharacterInput {
    ENGINE_COMPONENT(CharacterKeyboardInput)
public:
    static void Describe(engine::TypeBuilder<CharacterKeyboardInput>& type);

    void Update() override;

private:
    engine::Ref<ZorvikCharacter> m_character;
    engine::KeyCode m_forwardKey = engine::KeyCode::W;
    engine::KeyCode m_turnLeftKey = engine::KeyCode::A;
    engine::KeyCode m_turnRightKey = engine::KeyCode::D;
    engine::KeyCode m_jumpKey = engine::KeyCode::Space;
    engine::KeyCode m_crouchKey = engine::KeyCode::C;
    float m_runVelocity = 1.0f;
};
