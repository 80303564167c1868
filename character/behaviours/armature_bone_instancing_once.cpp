/*
 * Hangs one copy of a prop on the armature without keeping a reference to it: entry and exit both
 * find it by a path built from the prefab's name. Hung is therefore the guard against duplicates
 * on entry and the handle for removal on exit. Entry also depends on the worn set, whereas exit
 * acts on whatever the path finds.
 */
#include "character/behaviours/armature_bone_instancing_once.h"

#include "character/armature/character_armature.h"
#include "character/character_texts.h"
#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"

namespace ZK {

namespace {
// The set the object wears through its set customisation, or null.
const SetController* WornSet(const engine::GameObject& object) {
    const SetCustomization* const sets = object.GetComponent<SetCustomization>();
    return sets ? sets->currentSetObj() : nullptr;
}
}  // namespace

engine::GameObject* ArmatureBoneInstancingOnce::Hung(const engine::Animator& animator) const {
    const Attachment::CharacterAttachment* const prefab = m_prefab.Get();
    if (!prefab) return nullptr;
    // For a prefab named Hat this looks up Armature/Hat, relative to the animator's transform.
    const engine::Transform* const found =
        animator.transform().Find(engine::FormatText(CharacterTexts::kArmatureChildPath, {prefab->gameObject().name()}));
    return found ? &found->gameObject() : nullptr;
}

void ArmatureBoneInstancingOnce::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const Attachment::CharacterAttachment* const prefab = m_prefab.Get();
    const SetController* const worn = WornSet(animator.gameObject());
    // The null test on worn has to come before worn->animator(), and the path search runs only
    // once the other conditions hold.
    if (!prefab || !worn || worn->animator() || Hung(animator)) return;
    engine::GameObject* const made = animator.gameObject().world().Instantiate(prefab->gameObject());
    // Hung searches for the prefab's exact name, so the copy must carry it; under another name it
    // would be neither recognised on re-entry nor found on exit.
    made->SetName(prefab->gameObject().name());
    ExtensionMethods::SetLayerRecursive(*made, animator.gameObject().layer());
    if (auto* const attachment = made->GetComponent<Attachment::CharacterAttachment>()) {
        attachment->StartCoroutine(attachment->AttachFix(animator.GetComponent<CharacterArmature>()));
    }
}

void ArmatureBoneInstancingOnce::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    engine::GameObject* const hung = Hung(animator);
    if (!hung) return;
    // Detached first, while the attachment and the armature it refers to can still be reached; the
    // whole object is destroyed afterwards.
    if (auto* const attachment = hung->GetComponent<Attachment::CharacterAttachment>()) attachment->Dettach(attachment->armature());
    animator.gameObject().world().Destroy(hung);
}

}  // namespace ZK
