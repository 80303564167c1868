#pragma once

#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "run/runner/zorvik_character.h"
#include "support/component_fields.h"

namespace test {

// A set handler on `holder` wearing a bare set template, whose fields the caller sets by name.
inline ZK::SetController* AddBareSet(engine::GameObject& holder) {
    engine::RegisterComponent<ZK::SetCustomization>();
    engine::RegisterComponent<ZK::SetController>();
    auto* const sets = holder.AddComponent<ZK::SetCustomization>();
    auto* const set = holder.world().CreateGameObject("Set")->AddComponent<ZK::SetController>();
    sets->SetCurrentSetObj(set);
    return set;
}

// The same, made the runner's setCustomization.
inline ZK::SetController* WearBareSet(ZorvikCharacter& runner, engine::GameObject& holder) {
    ZK::SetController* const set = AddBareSet(holder);
    SetField(runner, "m_customizationSet", engine::Ref<ZK::SetCustomization>(holder.GetComponent<ZK::SetCustomization>()));
    return set;
}

}  // namespace test
