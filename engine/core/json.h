#pragma once

#include <nlohmann/json.hpp>

namespace engine {
// JSON with key order kept, as every file format of the game needs.
using Json = nlohmann::ordered_json;
}  // namespace engine
