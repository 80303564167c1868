#include "character/behaviours/armature_bone_instancing_once.h"

#include "character/armature/character_armature.h"
#include "character/character_texts.h"
#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"
#include "run/character_seams/i_set_customization.h"

namespace ZK {

namespace {
// The set the object wears through its set customisation, or null.
const ISetController* WornSet(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        if (const auto* const sets = dynamic_cast<const ISetCustomization*>(component.get())) return sets->currentSetObj();
    }
    return nullptr;
}
}  // namespace

engine::GameObject* ArmatureBoneInstancingOnce::Hung(const engine::Animator& animator) const {
    const Attachment::CharacterAttachment* const prefab = m_prefab.Get();
    if (!prefab) return nullptr;
    const engine::Transform* const found =
        animator.transform().Find(engine::FormatText(CharacterTexts::kArmatureChildPath, {prefab->gameObject().name()}));
    return found ? &found->gameObject() : nullptr;
}

void ArmatureBoneInstancingOnce::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const Attachment::CharacterAttachment* const prefab = m_prefab.Get();
    const ISetController* const worn = WornSet(animator.gameObject());
    if (!prefab || !worn || worn->hasAnimatorOverride() || Hung(animator)) return;
    engine::GameObject* const made = animator.gameObject().world().Instantiate(prefab->gameObject());
    made->SetName(prefab->gameObject().name());
    ExtensionMethods::SetLayerRecursive(*made, animator.gameObject().layer());
    if (auto* const attachment = made->GetComponent<Attachment::CharacterAttachment>()) {
        attachment->StartCoroutine(attachment->AttachFix(animator.GetComponent<CharacterArmature>()));
    }
}

void ArmatureBoneInstancingOnce::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    engine::GameObject* const hung = Hung(animator);
    if (!hung) return;
    if (auto* const attachment = hung->GetComponent<Attachment::CharacterAttachment>()) attachment->Dettach(attachment->armature());
    animator.gameObject().world().Destroy(hung);
}

}  // namespace ZK
