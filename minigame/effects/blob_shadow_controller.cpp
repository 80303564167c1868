/*
 * Projects a sprite onto the floor below an object, using two downward raycasts and the main
 * light's heading. Start creates the shadow and picks the source of the object's box, either a
 * mesh renderer or a collider. LateUpdate then refreshes the box and the direction before
 * PlaceOnFloor, which reads both. m_lastPosition carries the latest floor position between frames,
 * so that the shadow can be held there when a raycast misses.
 */
#include "minigame/effects/blob_shadow_controller.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>

#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/rendering/quality_settings.h"
#include "minigame/effects/set_render_queue.h"
#include "minigame/minigame_texts.h"

namespace Zorvik::MiniGame {

namespace {
// Local position of a newly made shadow; PlaceOnFloor later overwrites it with a world position.
const engine::Vector3 kShadowOffset{0.155f, 0.0f, 0.0f};
const engine::Vector3 kDown{0.0f, -1.0f, 0.0f};

// The world box of a renderer's unit mesh under its object's transform.
engine::Bounds WorldBounds(const engine::MeshRenderer& renderer) {
    const engine::Transform& place = renderer.transform();
    // The limits start inverted, so the first corner replaces both of them.
    engine::Vector3 low(std::numeric_limits<float>::max());
    engine::Vector3 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose the sign on x, y and z: corner 5 (binary 101) is (0.5,
        // -0.5, 0.5). All eight are needed because a rotation can make any of them the extreme
        // one; a unit cube turned 45 degrees about y is about 1.41 wide in x and z.
        const engine::Vector3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        const engine::Vector3 world = place.TransformPoint(local);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return engine::Bounds::FromMinMax(low, high);
}

engine::GameObject* FindTagged(const engine::World& world, const std::string_view tag) {
    engine::GameObject* found = nullptr;
    // The callback returns true to go on and false to stop, so the first live object with the tag
    // wins.
    world.ForEachLiveObject([&found, tag](engine::GameObject& object) {
        if (!object.CompareTag(tag)) return true;
        found = &object;
        return false;
    });
    return found;
}
}  // namespace

void BlobShadowController::Describe(engine::TypeBuilder<BlobShadowController>& type) {
    type.Field("shadowPrefab", &BlobShadowController::m_shadowPrefab)
        .Field("enabled", &BlobShadowController::m_enabled)
        .Field("maxDistance", &BlobShadowController::m_maxDistance)
        .Field("shadowMask", &BlobShadowController::m_shadowMask)
        .Field("useCustomBoundsSize", &BlobShadowController::m_useCustomBoundsSize)
        .Field("useMeshBoundsSize", &BlobShadowController::m_useMeshBoundsSize)
        .Field("boundsSize", &BlobShadowController::m_customBoundsSize);
}

void BlobShadowController::Start() {
    if (engine::QualitySettings::GetQualityLevel() != 0) {
        m_enabled = false;
        return;
    }
    m_pivot = &gameObject();
    for (engine::Transform* const child : transform().children()) {
        // There is no break, so the last child with the pivot name wins; without one the object
        // itself is the pivot.
        if (child->gameObject().name() == MiniGameTexts::kPivotName) m_pivot = &child->gameObject();
    }
    m_lightTransform = FindTagged(gameObject().world(), MiniGameTexts::kMainLightTag);
    if (!m_lightTransform) m_enabled = false;
    if (!m_enabled || !m_shadowPrefab) return;
    engine::GameObject* const shadow = gameObject().world().Instantiate(*m_shadowPrefab);
    shadow->AddComponent<SetRenderQueue>();
    shadow->transform().SetParent(&transform(), false);
    shadow->transform().SetLocalScale(engine::Vector3(1.0f));
    shadow->transform().SetLocalPosition(kShadowOffset);
    m_shadowTransform = shadow;
    // Has to follow the assignment of m_shadowTransform, as RefreshDirection does nothing while
    // the light or the shadow is unset.
    RefreshDirection();
    m_spriteRenderer = shadow->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (m_useCustomBoundsSize) {
        // The editor gives the size; the box stands at the object.
        m_bounds = {transform().position(), m_customBoundsSize * 0.5f};
        return;
    }
    if (m_useMeshBoundsSize) {
        m_meshRenderer = m_pivot->GetComponentInChildren<engine::MeshRenderer>();
    } else {
        m_collider = m_pivot->GetComponentInChildren<engine::Collider>();
    }
    RefreshBounds();
}

void BlobShadowController::RefreshDirection() {
    if (!m_lightTransform || !m_shadowTransform) return;
    m_direction = m_lightTransform->transform().forward();
    // Dropping y keeps the heading horizontal. The vector is not normalised again, so a steeper
    // light shifts the shadow less: (0.6, -0.8, 0) becomes (0.6, 0, 0).
    m_direction.y = 0.0f;
    m_shadowTransform->transform().SetRotation(engine::Quat::LookRotation(m_direction));
}

// The flag that chose the component in Start also chooses the source here. When that source is
// gone, the result is false and m_bounds keeps its previous value.
bool BlobShadowController::RefreshBounds() {
    if (m_useMeshBoundsSize && m_meshRenderer) {
        m_bounds = WorldBounds(*m_meshRenderer);
        return true;
    }
    if (!m_useMeshBoundsSize && m_collider) {
        m_bounds = m_collider->bounds();
        return true;
    }
    return false;
}

bool BlobShadowController::PlaceOnFloor() {
    engine::Physics& physics = engine::Physics::Current();
    const engine::Vector3 size = m_bounds.size();
    engine::RaycastHit hit;
    // The ray starts 1 above the box centre, and the extra 1 in its length makes it reach
    // m_maxDistance below that centre.
    if (!physics.Raycast(m_bounds.center + engine::Vector3(0.0f, 1.0f, 0.0f), kDown, hit, m_maxDistance + 1.0f, m_shadowMask)) {
        return false;
    }
    engine::Transform& shadow = m_shadowTransform->transform();
    // The sideways shift grows with the gap between box and floor: with the bottom at 2, the floor
    // at 0 and direction (0.6, 0, 0), the shadow moves 1.2 along x and lies 0.01 above the floor.
    const engine::Vector3 placed = hit.point + engine::Vector3(0.0f, kFloorOffset, 0.0f) + m_direction * (m_bounds.min().y - hit.point.y);
    shadow.SetPosition(placed);
    // Stored before the second raycast, so if that one misses, LateUpdate holds the shadow at this
    // new position.
    m_lastPosition = placed;
    engine::RaycastHit below;
    const engine::Vector3 from = placed + engine::Vector3(0.0f, 2.0f * size.z, 0.0f);
    // The shift may have carried the shadow past an edge, so the floor is looked for again under
    // the shifted position.
    if (!physics.Raycast(from, kDown, below, m_maxDistance + 2.1f * size.z, m_shadowMask)) return false;
    if (engine::Transform* const first = shadow.GetChild(0)) first->SetLocalScale({size.z, size.y, 1.0f});
    if (m_spriteRenderer) {
        const float height = m_pivot->transform().position().y - below.point.y;
        // With m_maxDistance 5, a pivot 2.5 above the floor gives alpha 0.6 * 0.5 = 0.3; from 5
        // upwards it is 0.
        m_spriteRenderer->color.a = kFullAlpha * (1.0f - engine::Mathf::Clamp01(height / m_maxDistance));
    }
    return true;
}

void BlobShadowController::LateUpdate() {
    if (!m_enabled || !m_shadowTransform || (!m_collider && !m_meshRenderer)) return;
    RefreshBounds();
    RefreshDirection();
    if (PlaceOnFloor()) return;
    // The shadow is a child of the moving object and would be carried along, so its world position
    // is set again each frame.
    m_shadowTransform->transform().SetPosition(m_lastPosition);
    if (m_spriteRenderer && m_spriteRenderer->color.a > 0.0f) {
        // At 2 per second, a full alpha of 0.6 is gone in 0.3 seconds.
        m_spriteRenderer->color.a = std::max(0.0f, m_spriteRenderer->color.a - kFadeSpeed * engine::Time::deltaTime());
    }
}

}  // namespace Zorvik::MiniGame
