/*
 * Puts a group of obstacles on a street by walking the module's direct children and handing the
 * street to each ObstacleController found. Initialize attaches the module, makes one mirror
 * decision for the group, and mirrors a child before placing it. AdjustToStreet only repeats the
 * placement from the stored module positions, so a mirrored layout stays mirrored.
 */
#include "track/obstacles/obstacle_module.h"

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/street/street_controller.h"
#include "track/track_texts.h"

namespace {

// Turns the obstacle to the other side of the street's centre x.
void Mirror(engine::Transform& transform, ObstacleController& obstacle, const float middleX) {
    engine::Vector3 local = transform.localPosition();
    // Reflects x about the centre: with middleX 2, an x of 3 becomes 1. The local position matters
    // for obstacles that do not adjust their position, since placement leaves theirs alone.
    local.x = 2.0f * middleX - local.x;
    transform.SetLocalPosition(local);
    engine::Vector3 module = obstacle.modulePosition();
    // Placement reads the module position, so it has to be reflected too, or the obstacle would
    // return to its old side.
    module.x = 2.0f * middleX - module.x;
    obstacle.SetModulePosition(module);
    if (!obstacle.flipScale()) return;
    engine::Vector3 scale = transform.localScale();
    scale.x = -scale.x;
    transform.SetLocalScale(scale);
}

}  // namespace

void ObstacleModule::Initialize(StreetController& street) {
    transform().SetParent(&street.transform(), false);
    transform().SetLocalPosition(engine::Vector3(0.0f));
    transform().SetLocalRotation(engine::Quat::identity);
    // Drawn once before the loop so that the obstacles keep their arrangement relative to each
    // other; only those with ignoreFlip stay where they were.
    const bool mirrored = gameObject().world().random().value() <= m_flipChance;
    LogWhenStreetHasNoLength(street);
    for (engine::Transform* child : transform().children()) {
        auto* obstacle = child->gameObject().GetComponent<ObstacleController>();
        if (!obstacle) continue;
        if (mirrored && !obstacle->ignoreFlip()) Mirror(*child, *obstacle, street.middleX());
        obstacle->AdjustToModulePos(&street);
    }
}

void ObstacleModule::AdjustToStreet(const StreetController& street) {
    LogWhenStreetHasNoLength(street);
    for (engine::Transform* child : transform().children()) {
        auto* obstacle = child->gameObject().GetComponent<ObstacleController>();
        if (!obstacle) continue;
        // Unlike Initialize, this moves obstacles whose adjustPosition is false as well. It must
        // come before the rotation, which uses the curve parameter stored here.
        obstacle->AdjustPositionToModulePosition(street);
        obstacle->AdjustRotationToModulePosition(street);
    }
}

void ObstacleModule::Reset() {
    m_enviromentType = EnviromentType();
    m_flipChance = 0.5f;
    if (m_obstacleModuleId.empty()) m_obstacleModuleId = std::to_string(GetInstanceID());
}

void ObstacleModule::LogWhenStreetHasNoLength(const StreetController& street) const {
    if (street.streetLength() > 0.0f) return;
    engine::Log::Error(engine::FormatText(TrackTexts::kStreetLengthZero, {gameObject().name(), street.gameObject().name()}));
}

void ObstacleModule::Describe(engine::TypeBuilder<ObstacleModule>& type) {
    type.Field("m_obstacleModuleId", &ObstacleModule::m_obstacleModuleId)
        .Field("m_enviromentType", &ObstacleModule::m_enviromentType)
        .Field("m_flipChance", &ObstacleModule::m_flipChance)
        .Field("m_gameModeFlags", &ObstacleModule::m_gameModeFlags)
        .Field("m_jetpackInteraction", &ObstacleModule::m_jetpackInteraction);
}
