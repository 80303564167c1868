/*
 * Turns the device's acceleration reading into lane movement in two stages that share the axis.
 * Start must record the rest reading first, Update then filters the difference once a frame, and
 * FixedUpdate spends the latest axis in physics time.
 */
#include "run/runner/character_accelerometer_input.h"

#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "run/runner/zorvik_character.h"

namespace {

glm::vec2 Tilt() {
    const glm::vec3 acceleration = engine::Input::Current().acceleration();
    return {acceleration.x, acceleration.y};
}

}  // namespace

void CharacterAccelerometerInput::Describe(engine::TypeBuilder<CharacterAccelerometerInput>& type) {
    type.Field("m_speed", &CharacterAccelerometerInput::m_speed)
        .Field("m_sens", &CharacterAccelerometerInput::m_sens)
        .Field("m_smooth", &CharacterAccelerometerInput::m_smooth);
}

void CharacterAccelerometerInput::Start() {
    m_character = GetComponent<ZorvikCharacter>();
    m_zeroAcc = Tilt();
}

void CharacterAccelerometerInput::Update() {
    const glm::vec2 target = Tilt() - m_zeroAcc;
    // The filtered tilt moves at most deltaTime / m_smooth, so with 0.5 a change of 1 takes half a
    // second.
    m_curAcc = engine::MoveTowards(m_curAcc, target, engine::Time::deltaTime() / m_smooth);
    // With the default x sensitivity of 10, a tilt of 0.1 already gives the full 1.
    m_axis = glm::clamp(m_curAcc * m_sens, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void CharacterAccelerometerInput::FixedUpdate() {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->SetCurrentLane(runner->currentLane() + m_axis.x * m_speed.x * engine::Time::fixedDeltaTime());
}
