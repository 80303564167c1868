/*
 * Finds the colliders in a sphere, reduces them to distinct obstacles and destroys those in a
 * second pass. The passes are separate because destroying an obstacle during the walk could remove
 * colliders that are still to be visited.
 */
#include "track/spawners/obstacle_clearing.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/track_texts.h"

void ObstacleClearing::Clear(engine::World& world, const engine::Transform* centre, const float radius, const When when) {
    if (!centre) {
        engine::Log::Warning(TrackTexts::kNoCheckTransform);
        return;
    }
    world.physics().OverlapSphere(centre->position(), radius, m_overlaps);
    // An obstacle is met once per overlapping collider; it is destroyed once, after the walk.
    m_doomed.clear();
    for (auto collider = m_overlaps.rbegin(); collider != m_overlaps.rend(); ++collider) {
        // The collider may sit on a child object, so the obstacle is searched for upwards from it.
        const ObstacleController* obstacle = (*collider)->gameObject().GetComponentInParent<ObstacleController>();
        if (!obstacle || obstacle->indestructible()) continue;
        engine::GameObject* object = &obstacle->gameObject();
        // Three overlapping colliders of one obstacle add a single entry, since the later two find
        // the object already listed.
        const bool listed = std::any_of(m_doomed.begin(), m_doomed.end(),
                                        [object](const engine::Ref<engine::GameObject>& doomed) { return doomed.Get() == object; });
        if (!listed) m_doomed.emplace_back(object);
    }
    // The raw collider pointers are dropped before anything is destroyed, so none is left dangling
    // in the buffer.
    m_overlaps.clear();
    // Destroying an obstacle also destroys those below it; their handles then read none.
    for (const engine::Ref<engine::GameObject>& doomed : m_doomed) {
        engine::GameObject* live = doomed.Get();
        if (!live) continue;
        if (when == When::Now) {
            world.DestroyImmediate(live);
        } else {
            world.Destroy(live);
        }
    }
    m_doomed.clear();
}
