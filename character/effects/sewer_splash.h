#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/particle_system.h"

namespace engine {
class GameObject;
}
class ZorvikCharacter;

// The water splash of a runner in a sewer street, on the runner's rig object: each landing on
// a sewer floor emits more and bigger drops the faster the runner lands, and footsteps emit a
// few. While a board is worn the runner's ground threshold is raised by m_boardOffset, once.
class SewerSplash : public engine::Component {
    ENGINE_COMPONENT(SewerSplash)
public:
    static void Describe(engine::TypeBuilder<SewerSplash>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Takes the six tuning numbers (counts, sizes, speeds) of another splash; not the board offset.
    void Clone(const SewerSplash& other);

    void OnCharacterGrounded(engine::GameObject* floor);
    // A landing splash for a vertical landing speed.
    void Emit(float speed);
    // A footstep splash, called by the rig's animation events.
    void PlayStep();
    void OnBoardEquipped();
    void OnBoardOver();

    engine::ParticleSystem* particleSystem() const { return m_particleSystem.Get(); }
    bool playStep() const { return m_playStep; }
    bool boardEquipped() const { return m_boardEquipped; }
    float boardOffset() const { return m_boardOffset; }

private:
    void Subscribe(bool add);
    void SetSizeMultiplier(float multiplier);
    void ShiftGroundThreshold(float by);

    float m_minCount = 2.0f;
    float m_maxCount = 10.0f;
    float m_minSize = 1.0f;
    float m_maxSize = 2.0f;
    float m_minSpeed = 2.0f;
    float m_maxSpeed = 12.0f;
    float m_boardOffset = 0.25f;
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    engine::Ref<engine::GameObject> m_splashObject;
    float m_baseStartSize = 0.0f;  // the system's start size at a multiplier of 1
    engine::Ref<ZorvikCharacter> m_character;
    bool m_playStep = false;
    bool m_boardEquipped = false;
};
