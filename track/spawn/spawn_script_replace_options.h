#pragma once

#include <cstdint>

// Travels with a request to change spawn scripts; the spawners accept it and do not act on it.
enum class SpawnScriptReplaceOptions : std::int32_t { None = 0, PreserveLast = 1 };
