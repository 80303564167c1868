#pragma once

#include "engine/animation/human_body_bones.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class Transform;
}

// Keeps a bone `m_checkForward` in front of the first surface ahead of the armature, after
// every frame's updates: the bone is pushed back along the armature's forward. When destroyed
// it resets the armature's local pose.
class PreventZMonobehaviour : public engine::Component {
    ENGINE_COMPONENT(PreventZMonobehaviour)
public:
    static void Describe(engine::TypeBuilder<PreventZMonobehaviour>& type);

    void Initialize(engine::HumanBodyBones bone, int mask, engine::Transform* reference, engine::Transform* armature,
                    float checkForward, float checkBackThreshold);
    void LateUpdate() override;
    void OnDestroy() override;

    engine::HumanBodyBones m_boneReference = engine::HumanBodyBones::Hips;
    int m_checkMask = 0;
    float m_checkForward = 1.0f;
    float m_checkBackThreshold = 5.0f;
    bool m_initialized = false;

private:
    engine::Ref<engine::GameObject> m_referenceTransform;
    engine::Ref<engine::GameObject> m_armatureTransform;
};
