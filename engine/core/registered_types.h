#pragma once

#include <vector>

namespace engine {

struct TypeInfo;

// Every component type registered so far, in registration order (content checks walk them).
std::vector<const TypeInfo*> RegisteredTypes();

}  // namespace engine
