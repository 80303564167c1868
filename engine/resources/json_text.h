#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

// Parses the text of a JSON resource; when it is malformed, logs the path and the error's byte
// position and returns nullopt.
std::optional<Json> ParseJsonText(std::string_view path, std::string_view text);

}  // namespace engine
