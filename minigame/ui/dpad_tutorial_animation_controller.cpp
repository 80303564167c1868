/*
 * Shows or hides four direction images independently and runs the animator while the hand is
 * shown. Hide is built on Show with every direction off, followed by stopping the animator.
 */
#include "minigame/ui/dpad_tutorial_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/ui/image.h"

namespace Zorvik::MiniGame {

namespace {
void SetShown(engine::ui::Image* const image, const bool shown) {
    // Switches the whole object that carries the image, not just the image component; an unset
    // image is skipped.
    if (image) image->gameObject().SetActive(shown);
}
}  // namespace

void DPADTutorialAnimationController::Describe(engine::TypeBuilder<DPADTutorialAnimationController>& type) {
    type.Field("m_leftImage", &DPADTutorialAnimationController::m_leftImage)
        .Field("m_rightImage", &DPADTutorialAnimationController::m_rightImage)
        .Field("m_upImage", &DPADTutorialAnimationController::m_upImage)
        .Field("m_downImage", &DPADTutorialAnimationController::m_downImage)
        .Field("animator", &DPADTutorialAnimationController::animator);
}

void DPADTutorialAnimationController::Show(const bool left, const bool right, const bool up, const bool down) {
    // Every image is set on each call, so Show(true, false, false, false) also clears directions
    // left from an earlier call.
    SetShown(m_leftImage.Get(), left);
    SetShown(m_rightImage.Get(), right);
    SetShown(m_upImage.Get(), up);
    SetShown(m_downImage.Get(), down);
    if (animator) animator->SetEnabled(true);
}

void DPADTutorialAnimationController::Hide() {
    Show(false, false, false, false);
    // Has to follow Show, which enables the animator; in the other order it would be left enabled
    // behind hidden images.
    if (animator) animator->SetEnabled(false);
}

}  // namespace Zorvik::MiniGame
