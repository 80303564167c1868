#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/util/string_extensions.h"

namespace engine {
class GameObject;
}

// Which property of an object a counter's check reads. StreetMask is read by the distance
// counter alone.
enum class ObjectiveCheckProperty : std::int32_t { Tag = 0, Name = 1, Layer = 2, StreetMask = 3 };

namespace ObjectiveCheck {

// An empty check passes everything; Tag: the tag equals the text; Name: the name contains it
// under `nameComparison`; Layer: the layer's name equals it. StreetMask passes nothing here.
bool CheckString(const engine::GameObject& object, ObjectiveCheckProperty property, std::string_view check,
                 StringComparison nameComparison);

}  // namespace ObjectiveCheck
