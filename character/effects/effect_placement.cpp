/*
 * Makes and keeps the single instance that a placed effect shows, and finds the bones it can hang
 * from. A derived effect gets the object from InstanceUnder and drops it with DestroyInstance.
 */
#include "character/effects/effect_placement.h"

#include "character/armature/character_armature.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"
#include "run/runner/zorvik_character.h"

namespace ZK {

void PlacedEffect::Describe(engine::TypeBuilder<PlacedEffect>& type) {
    type.Base<Effect>()
        .Field("m_template", &PlacedEffect::m_template)
        .Field("localPosition", &PlacedEffect::m_localPosition)
        .Field("localRotation", &PlacedEffect::m_localRotation)
        .Field("localScale", &PlacedEffect::m_localScale);
}

engine::GameObject* PlacedEffect::InstanceUnder(engine::Transform& parent) {
    // An existing instance comes back as it is, even if `parent` is not the one it was made under;
    // it has to be destroyed before it can appear elsewhere.
    if (engine::GameObject* const existing = m_instance.Get()) return existing;
    const engine::GameObject* const source = m_template.Get();
    if (!source) return nullptr;
    engine::GameObject* const made = gameObject().world().Instantiate(*source, &parent);
    engine::Transform& placed = made->transform();
    placed.SetLocalPosition(m_localPosition);
    placed.SetLocalEulerAngles(m_localRotation);
    placed.SetLocalScale(m_localScale);
    // Covers the children too, so whatever selects objects by layer treats the whole instance like
    // its parent.
    ExtensionMethods::SetLayerRecursive(*made, parent.gameObject().layer());
    m_instance = made;
    return made;
}

void PlacedEffect::DestroyInstance() {
    if (engine::GameObject* const made = m_instance.Get()) gameObject().world().DestroyImmediate(made);
    // With the reference cleared, the next InstanceUnder makes a fresh instance.
    m_instance = nullptr;
}

engine::Transform* BoneOf(const ZorvikCharacter& character, const engine::HumanBodyBones bone) {
    CharacterArmature* const rig = character.armature();
    engine::Animator* const animator = rig ? rig->animator() : nullptr;
    return animator ? animator->GetBoneTransform(bone) : nullptr;
}

}  // namespace ZK
