#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "foundation/util/i_pooleable.h"

// A coin's value and premium flag, and its pooled look: shown, collidable and spinning while
// its pooled instance is in use, hidden while it waits in the pool.
class Coin : public engine::Component, public IPooleable {
    ENGINE_COMPONENT(Coin)
public:
    // Coins of a line spin out of phase: the phase repeats every this many units of local z.
    static constexpr float kSpinPhaseLength = 50.0f;

    static void Describe(engine::TypeBuilder<Coin>& type);

    int value() const { return m_value; }
    void SetValue(int value) { m_value = value; }
    bool isPremium() const { return m_isPremium; }
    void SetIsPremium(bool premium) { m_isPremium = premium; }

    void OnPoolActivate() override;
    void OnPoolDeactivate() override;

    // The normalized spin time a coin at local z starts at: up from 0 to 1 over 25 units, back
    // to 0 over the next 25.
    static float SpinPhase(float localZ);

    engine::Ref<engine::ParticleSystem> particles;

private:
    void ShowModel(bool shown) const;

    int m_value = 1;
    bool m_isPremium = false;
    std::vector<engine::Ref<engine::MeshRenderer>> m_renderers;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::Animator> m_animator;
};
