/*
 * Tests an object's tag, name or layer against a text for the objective counters.
 */
#include "run/rules/objectives/objective_check.h"

#include "engine/core/game_object.h"
#include "engine/physics/layers.h"

namespace ObjectiveCheck {

bool CheckString(const engine::GameObject& object, const ObjectiveCheckProperty property, const std::string_view check,
                 const StringComparison nameComparison) {
    // Comes before the switch, so an empty text passes even for StreetMask, which otherwise fails.
    if (check.empty()) return true;
    switch (property) {
        case ObjectiveCheckProperty::Tag:
            return object.tag() == check;
        case ObjectiveCheckProperty::Name:
            // The comparison mode applies to this case alone; tag and layer name must match
            // exactly.
            return StringExtensions::Contains(object.name(), check, nameComparison);
        case ObjectiveCheckProperty::Layer:
            return engine::Layers::LayerToName(object.layer()) == check;
        case ObjectiveCheckProperty::StreetMask:
            return false;
    }
    return false;
}

}  // namespace ObjectiveCheck
