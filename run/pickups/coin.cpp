/*
 * Switches a pooled coin between its visible, collectable state and its hidden one. Both pool
 * callbacks go through ShowModel, which turns renderers, collider and animator on or off together.
 * Activation then restarts the particles and the spin, the latter at a phase taken from the coin's
 * local z, so the coin has to be placed before it is activated.
 */
#include "run/pickups/coin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace {

// The system and the systems among its children, switched-off ones included.
template <class Action>
void ForSystemAndChildren(engine::ParticleSystem& system, Action action) {
    std::vector<engine::ParticleSystem*> systems;
    system.gameObject().GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* each : systems) action(*each);
}

}  // namespace

void Coin::Describe(engine::TypeBuilder<Coin>& type) {
    type.Field("m_value", &Coin::m_value)
        .Field("m_isPremium", &Coin::m_isPremium)
        .Field("m_renderers", &Coin::m_renderers)
        .Field("m_collider", &Coin::m_collider)
        .Field("m_animator", &Coin::m_animator)
        .Field("particles", &Coin::particles);
}

// The floor wraps z into one period, for negative values too, and the distance from the middle
// makes a triangle wave. For z = 60, x is 10 and the result (25 - 15) / 25 = 0.4; z = -10 wraps to
// 40 and also gives 0.4.
float Coin::SpinPhase(const float localZ) {
    const float half = kSpinPhaseLength / 2.0f;
    const float x = localZ - kSpinPhaseLength * std::floor(localZ / kSpinPhaseLength);
    return (half - std::abs(std::clamp(x, 0.0f, kSpinPhaseLength) - half)) / half;
}

// Empty references are skipped, so a coin may lack any of these parts. This also turns back on the
// collider that a magnet or a touch switched off.
void Coin::ShowModel(const bool shown) const {
    for (auto it = m_renderers.rbegin(); it != m_renderers.rend(); ++it) {
        if (engine::MeshRenderer* const renderer = it->Get()) renderer->SetEnabled(shown);
    }
    if (engine::Collider* const collider = m_collider.Get()) collider->SetEnabled(shown);
    if (engine::Animator* const animator = m_animator.Get()) animator->SetEnabled(shown);
}

void Coin::OnPoolActivate() {
    ShowModel(true);
    if (engine::ParticleSystem* const system = particles.Get()) {
        ForSystemAndChildren(*system, [](engine::ParticleSystem& each) { each.Play(); });
    }
    engine::Animator* const animator = m_animator.Get();
    if (!animator) return;
    const std::string state = animator->GetCurrentAnimatorStateInfo(0).name;
    // The current state is restarted at the computed phase, which replaces the time it had reached
    // before.
    if (!state.empty()) animator->Play(state, 0, SpinPhase(transform().localPosition().z));
}

void Coin::OnPoolDeactivate() {
    // The animator is rebound while it is still on; ShowModel switches it off next.
    if (engine::Animator* const animator = m_animator.Get()) animator->Rebind();
    ShowModel(false);
    if (engine::ParticleSystem* const system = particles.Get()) {
        ForSystemAndChildren(*system, [](engine::ParticleSystem& each) {
            // Clear removes the particles already alive, so none are left over for the coin's next
            // use.
            each.Clear();
            each.Stop();
        });
    }
}
