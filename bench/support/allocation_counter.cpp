#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_allocations{0};
}  // namespace

std::size_t bench::Allocations() { return g_allocations.load(std::memory_order_relaxed); }

// Kept out of line: once inlined, GCC pairs malloc() with operator delete (or operator new
// with free()) and warns about a mismatch.
[[gnu::noinline]] void* operator new(const std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* const memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* const memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* const memory, std::size_t) noexcept { std::free(memory); }
