#pragma once

#include <string_view>

namespace engine {

// The 32-bit id of a parameter or state name (FNV-1a over its bytes), so per-frame writes go by
// number instead of by text. The same name gives the same id in every run and process.
int AnimatorStringToHash(std::string_view name);

}  // namespace engine
