#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/particle_system.h"

namespace engine {
class GameObject;
}
class ZorvikCharacter;

// The runner's landing dust, on its own particle system: every landing outside a sewer emits
// more dust the faster the runner lands (sewer floors splash instead).
class LandDust : public engine::Component {
    ENGINE_COMPONENT(LandDust)
public:
    static void Describe(engine::TypeBuilder<LandDust>& type);

    void Awake() override;
    void OnDestroy() override;

    void OnCharacterGrounded(engine::GameObject* floor);

private:
    void Subscribe(bool add);

    float m_minCount = 2.0f;
    float m_maxCount = 8.0f;
    float m_minSpeed = 2.0f;
    float m_maxSpeed = 12.0f;
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    engine::Ref<ZorvikCharacter> m_character;
};
