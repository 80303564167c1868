#pragma once

#include <cstdint>

namespace engine {

// The resident memory of this process in bytes; 0 where the system does not say.
std::uint64_t ProcessResidentBytes();

}  // namespace engine
