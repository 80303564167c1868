#include "run/pickups/chest_bone.h"

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"
#include "run/pickups/pickups_texts.h"
#include "run/runner/zorvik_character.h"

namespace {

// Depth first, the node itself first.
engine::Transform* FindNamed(engine::Transform& node, std::string_view name) {
    if (node.gameObject().name() == name) return &node;
    for (engine::Transform* child : node.children()) {
        if (engine::Transform* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Transform& ChestBone(ZorvikCharacter& runner) {
    if (ICharacterArmature* const rig = runner.armature()) {
        if (engine::Transform* const chest = FindNamed(rig->transform(), PickupsTexts::kChestBone)) return *chest;
    }
    return runner.transform();
}

engine::GameObject* InstantiateOnChest(ZorvikCharacter& runner, const engine::GameObject& source) {
    engine::Transform& chest = ChestBone(runner);
    if (&chest == &runner.transform()) {
        engine::Log::Warning(engine::FormatText(PickupsTexts::kNoChestBone, {runner.gameObject().name(), source.name()}));
    }
    engine::GameObject* const copy = runner.gameObject().world().Instantiate(source, &chest, false);
    if (copy) ExtensionMethods::ResetTransformation(copy->transform());
    return copy;
}
