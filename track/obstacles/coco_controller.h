#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "track/obstacles/tovo_controller.h"

namespace engine {
class Animator;
}

// The crocodile-shaped vehicle obstacle, which eats a runner driving into it. The runner's
// sounds tell a crash on it by this component on the object hit.
class CocoController : public TovoController {
    ENGINE_COMPONENT(CocoController)
public:
    static void Describe(engine::TypeBuilder<CocoController>& type);

    // Plays the animator state "impacto"; nothing without an animator.
    void PlayEatAnimation() const;

private:
    engine::Ref<engine::Animator> m_animator;
};
