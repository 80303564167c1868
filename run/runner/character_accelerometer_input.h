#pragma once

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/runner/character_input.h"

class ZorvikCharacter;

// Steers the runner's target lane by tilting the device: the smoothed tilt away from the rest
// tilt recorded at start, scaled and clamped to -1..1, moves the target lane every physics step.
class CharacterAccelerometerInput : public CharacterInput {
    ENGINE_COMPONENT(CharacterAccelerometerInput)
public:
    static void Describe(engine::TypeBuilder<CharacterAccelerometerInput>& type);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    glm::vec2 sensitivity() const { return m_sens; }
    void SetSensitivity(glm::vec2 value) { m_sens = value; }
    glm::vec2 axis() const { return m_axis; }

private:
    glm::vec2 m_speed{10.0f, 10.0f};
    glm::vec2 m_zeroAcc{0.0f, 0.0f};
    engine::Ref<ZorvikCharacter> m_character;
    glm::vec2 m_axis{0.0f, 0.0f};
    glm::vec2 m_curAcc{0.0f, 0.0f};
    glm::vec2 m_sens{10.0f, 0.0f};
    float m_smooth = 0.5f;
};
