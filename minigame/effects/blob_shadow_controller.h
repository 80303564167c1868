#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/sprite_renderer.h"

namespace Zorvik::MiniGame {

// A blob shadow for the lowest quality level: a sprite kept on the floor under the object,
// slid along the main light's horizontal direction as the object rises and faded with its
// height; it stays behind and fades out while the floor is out of reach.
class BlobShadowController : public engine::Component {
    ENGINE_COMPONENT_NAMED(BlobShadowController, "Zorvik.MiniGame.BlobShadowController")
public:
    static constexpr float kFloorOffset = 0.01f;
    static constexpr float kFullAlpha = 0.6f;
    static constexpr float kFadeSpeed = 2.0f;

    static void Describe(engine::TypeBuilder<BlobShadowController>& type);

    void Start() override;
    void LateUpdate() override;

    bool shadowEnabled() const { return m_enabled; }
    engine::GameObject* shadow() const { return m_shadowTransform.Get(); }
    engine::SpriteRenderer* spriteRenderer() const { return m_spriteRenderer.Get(); }

private:
    bool RefreshBounds();
    void RefreshDirection();
    bool PlaceOnFloor();

    engine::Ref<engine::GameObject> m_shadowPrefab;
    engine::Ref<engine::GameObject> m_shadowTransform;
    engine::Ref<engine::GameObject> m_pivot;
    engine::Ref<engine::GameObject> m_lightTransform;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::MeshRenderer> m_meshRenderer;
    engine::Bounds m_bounds;
    bool m_enabled = true;
    float m_maxDistance = 5.0f;
    int m_shadowMask = -1;
    bool m_useCustomBoundsSize = false;
    bool m_useMeshBoundsSize = false;
    engine::Vector3 m_customBoundsSize{1.0f};
    engine::Vector3 m_direction{0.0f};
    engine::Vector3 m_lastPosition{0.0f};
};

}  // namespace Zorvik::MiniGame
