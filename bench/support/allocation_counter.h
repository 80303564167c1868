#pragma once

#include <cstddef>

// Every benchmark program links a replaced global operator new that counts heap allocations,
// so benchmarks can report allocations per iteration.
namespace bench {
std::size_t Allocations();
}  // namespace bench
