/*
 * Sorts a hit on the plant by the runner's distance and fires the matching animator trigger.
 * Classifying and animating are separate calls that share no state, so the caller passes the
 * result on; the trigger volume works independently of both.
 */
#include "track/obstacles/carnivorous_plant_controller.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "track/track_texts.h"

void CarnivorousPlantController::Describe(engine::TypeBuilder<CarnivorousPlantController>& type) {
    type.Field("m_animator", &CarnivorousPlantController::m_animator);
}

CarnivorousPlantController::CollisionTypes CarnivorousPlantController::GetCollisionType(
    const engine::Vector3& characteWorldPosition) const {
    const float distance = glm::distance(transform().position(), characteWorldPosition);
    // A distance of exactly 2 still counts as a front collision.
    if (distance <= kFrontCollisionDistance) return CollisionTypes::FrontCollision;
    // Tested explicitly because a NaN distance fails both comparisons and must reach the last
    // return.
    if (distance > kFrontCollisionDistance) return CollisionTypes::Eat;
    return CollisionTypes::IDontKnow;
}

void CarnivorousPlantController::PlayAnimation(const CollisionTypes collisionType) const {
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    // IDontKnow matches neither test, so no trigger is set.
    if (collisionType == CollisionTypes::FrontCollision) animator->SetTrigger(TrackTexts::kPlantImpactTrigger);
    if (collisionType == CollisionTypes::Eat) animator->SetTrigger(TrackTexts::kPlantEatTrigger);
}

void CarnivorousPlantController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(TrackTexts::kPlantNotEatenTrigger);
}
