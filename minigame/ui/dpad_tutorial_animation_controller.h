/*
 * Declares the d-pad version of the tutorial animation, overriding Show and Hide of its base and
 * holding its images and animator as references.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "minigame/ui/tutorial_animation_controller.h"

namespace engine {
// A forward declaration is enough here because the header names the type only inside a Ref; the
// .cpp includes the full definition.
class Animator;
}
namespace engine::ui {
class Image;
}

namespace Zorvik::MiniGame {

// The tutorial's hand over the d-pad: one image per direction, moved by an animator.
class DPADTutorialAnimationController : public TutorialAnimationController {
    ENGINE_COMPONENT_NAMED(DPADTutorialAnimationController, "Zorvik.MiniGame.DPADTutorialAnimationController")
public:
    static void Describe(engine::TypeBuilder<DPADTutorialAnimationController>& type);

    void Show(bool left, bool right, bool up, bool down) override;
    void Hide() override;

private:
    engine::Ref<engine::ui::Image> m_leftImage;
    engine::Ref<engine::ui::Image> m_rightImage;
    engine::Ref<engine::ui::Image> m_upImage;
    engine::Ref<engine::ui::Image> m_downImage;
    // May be unset: Show and Hide test it before use, and the images still switch without it.
    engine::Ref<engine::Animator> animator;
};

}  // namespace Zorvik::MiniGame
