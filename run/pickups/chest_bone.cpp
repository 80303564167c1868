/*
 * Finds the transform that pickup effects hang on and places copies of templates there. ChestBone
 * falls back to the runner's own transform when the rig, its animator or the bone is absent, so it
 * has a transform to return in each case. InstantiateOnChest builds on that and recognises the
 * fallback by address.
 */
#include "run/pickups/chest_bone.h"

#include "character/armature/character_armature.h"
#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"
#include "run/pickups/pickups_texts.h"
#include "run/runner/zorvik_character.h"

engine::Transform& ChestBone(ZorvikCharacter& runner) {
    ZK::CharacterArmature* const rig = runner.armature();
    engine::Animator* const animator = rig ? rig->animator() : nullptr;
    if (animator) {
        if (engine::Transform* const chest = animator->GetBoneTransform(engine::HumanBodyBones::Chest)) return *chest;
    }
    return runner.transform();
}

engine::GameObject* InstantiateOnChest(ZorvikCharacter& runner, const engine::GameObject& source) {
    engine::Transform& chest = ChestBone(runner);
    // The same address means the fallback was taken. That is only worth a warning: the copy is
    // still made, on the runner itself.
    if (&chest == &runner.transform()) {
        engine::Log::Warning(engine::FormatText(PickupsTexts::kNoChestBone, {runner.gameObject().name(), source.name()}));
    }
    engine::GameObject* const copy = runner.gameObject().world().Instantiate(source, &chest, false);
    // The reset drops whatever local offset the copy has, so it sits exactly on the bone.
    if (copy) ExtensionMethods::ResetTransformation(copy->transform());
    return copy;
}
