#pragma once

#include "character/effects/effect.h"
#include "engine/animation/human_body_bones.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace ZK {

// An effect that shows an instance of an object template, made on first use: placed by a local
// position, rotation (Euler degrees) and scale under its parent, on the parent's layer.
class PlacedEffect : public Effect {
    ENGINE_COMPONENT(PlacedEffect)
public:
    static void Describe(engine::TypeBuilder<PlacedEffect>& type);

    engine::GameObject* instance() const { return m_instance.Get(); }
    void SetTemplate(engine::GameObject* source) { m_template = source; }

protected:
    // The instance, made under `parent` when there is none yet; null without a template.
    engine::GameObject* InstanceUnder(engine::Transform& parent);
    void DestroyInstance();

private:
    engine::Ref<engine::GameObject> m_template;
    engine::Ref<engine::GameObject> m_instance;
    engine::Vector3 m_localPosition{0.0f};
    engine::Vector3 m_localRotation{0.0f};
    engine::Vector3 m_localScale{1.0f};
};

// The bone's transform in the runner's rig animator; null without a rig, an animator or the bone.
engine::Transform* BoneOf(const ZorvikCharacter& character, engine::HumanBodyBones bone);

}  // namespace ZK
