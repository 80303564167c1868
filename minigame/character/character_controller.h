#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/mesh_renderer.h"
#include "foundation/keys/character_type.h"

namespace Zorvik::MiniGame {

class CharacterCustomizationLite;
class Follower;

// A character on the minigame board: its parts, found on first use (and again when the cached
// one is gone), and its animation triggers.
class CharacterController : public engine::Component {
    ENGINE_COMPONENT_NAMED(CharacterController, "Zorvik.MiniGame.CharacterController")
public:
    static constexpr int kRandomMove = -1;
    static constexpr int kMoveVariants = 3;

    static void Describe(engine::TypeBuilder<CharacterController>& type);

    CharacterType characterType() const { return m_characterType; }
    void SetCharacterType(CharacterType type) { m_characterType = type; }

    CharacterCustomizationLite* characterCustomization();
    void SetCharacterCustomization(CharacterCustomizationLite* value);
    Follower* follower();
    void SetFollower(Follower* value);
    engine::Animator* animator();
    void SetAnimator(engine::Animator* value) { m_animator = value; }
    engine::Rigidbody* rigidbody();
    void SetRigidbody(engine::Rigidbody* value) { m_rigidbody = value; }
    engine::Collider* collider();
    void SetCollider(engine::Collider* value) { m_collider = value; }
    // Looked up only while absent: renderers added later are not seen.
    const std::vector<engine::Ref<engine::MeshRenderer>>& meshRenderer();

    void PlayGrabbed();
    // -1 picks a random variant in [0, 3).
    void PlayMove(int anim);
    void Dead();
    void SetMaterialColor(const engine::Color& color);

private:
    CharacterType m_characterType = CharacterType::Ruv;
    engine::Ref<CharacterCustomizationLite> m_characterCustomization;
    engine::Ref<Follower> m_follower;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<engine::Collider> m_collider;
    std::vector<engine::Ref<engine::MeshRenderer>> m_meshRenderer;
    bool m_renderersFound = false;
};

}  // namespace Zorvik::MiniGame
