/*
 * Registers the animator on top of the TovoController base and starts the eating state directly by
 * name, without a trigger.
 */
#include "track/obstacles/coco_controller.h"

#include "engine/animation/animator.h"
#include "track/track_texts.h"

void CocoController::Describe(engine::TypeBuilder<CocoController>& type) {
    type.Base<TovoController>().Field("m_animator", &CocoController::m_animator);
}

void CocoController::PlayEatAnimation() const {
    if (engine::Animator* animator = m_animator.Get()) animator->Play(TrackTexts::kCocoEatState);
}
