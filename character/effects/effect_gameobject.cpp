/*
 * Keeps one object on a bone from Execute until Stop or Destroy; repeated runs reuse it, and
 * without the bone just the chain goes on.
 */
#include "character/effects/effect_gameobject.h"

namespace ZK {

void EffectGameobject::Describe(engine::TypeBuilder<EffectGameobject>& type) {
    type.Base<PlacedEffect>().Field("bone", &EffectGameobject::m_bone);
}

void EffectGameobject::Execute(ZorvikCharacter& character) {
    if (engine::Transform* const bone = BoneOf(character, m_bone)) InstanceUnder(*bone);
    Effect::Execute(character);
}

void EffectGameobject::Stop() { DestroyInstance(); }

void EffectGameobject::Destroy() {
    Effect::Destroy();
    DestroyInstance();
}

}  // namespace ZK
