#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "character/effects/fx.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class ZorvikCharacter;

namespace ZK {
class SetController;
}

namespace ZK {

// On the runner's animator object: clip events call PlayEffect with an effect name, looked up
// in the worn set's effects (remembered for when no set is worn).
class AnimatorEvents : public engine::Component {
    ENGINE_COMPONENT(AnimatorEvents)
public:
    static constexpr std::string_view kPlayEffect = "PlayEffect";

    static void Describe(engine::TypeBuilder<AnimatorEvents>& type);

    // Executes the first effect named `id` on the runner; an unknown name does nothing.
    void PlayEffect(const std::string& id);

    const std::vector<FX>& effects() const { return m_effects; }
    engine::Animator* animator();

private:
    ZorvikCharacter* character();

    std::vector<FX> m_effects;
    // The set instance m_effects was last copied from: the copy is taken once per worn set.
    engine::Ref<SetController> m_effectsSource;
    engine::Ref<ZorvikCharacter> m_character;
    engine::Ref<engine::Animator> m_animator;
};

}  // namespace ZK
