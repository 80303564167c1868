/*
 * Replaces a program's global operator new and delete so that its heap allocations can be counted.
 * Each new form passes its size and alignment to Allocate(), which adds one to a shared atomic
 * counter and takes the memory from the C heap. The delete forms hand it back with free() and
 * leave the counter alone. Allocations() therefore returns a running total that frees do not
 * lower, and a caller reads it before and after some work and subtracts.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_allocations{0};

// Every replaced form allocates here, so each new pairs with the delete below (also under
// AddressSanitizer, which would otherwise pair its own nothrow or array new with our delete).
void* Allocate(const std::size_t size, const std::size_t alignment) noexcept {
    // Counted before the memory is requested, so a failed attempt counts too. Relaxed order is
    // enough because the counter guards no other data, and the add is still atomic across threads.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which AllocateOrThrow() would take for a failure, so an empty
    // request asks for one byte.
    const std::size_t bytes = size == 0 ? 1 : size;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(bytes);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc() expects: 40 bytes
    // at alignment 32 become (40 + 31) / 32 * 32 = 64.
    return std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(const std::size_t size, const std::size_t alignment) {
    if (void* const memory = Allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

constexpr std::size_t kDefault = alignof(std::max_align_t);
}  // namespace

std::size_t bench::Allocations() { return g_allocations.load(std::memory_order_relaxed); }

// Kept out of line: once inlined, GCC pairs malloc() with operator delete (or operator new
// with free()) and warns about a mismatch.
[[gnu::noinline]] void* operator new(const std::size_t size) { return AllocateOrThrow(size, kDefault); }
[[gnu::noinline]] void* operator new[](const std::size_t size) { return AllocateOrThrow(size, kDefault); }
// The nothrow forms call Allocate() directly, so a failure reaches the caller as null instead of
// std::bad_alloc.
[[gnu::noinline]] void* operator new(const std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kDefault);
}
[[gnu::noinline]] void* operator new[](const std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kDefault);
}
[[gnu::noinline]] void* operator new(const std::size_t size, const std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
[[gnu::noinline]] void* operator new[](const std::size_t size, const std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
[[gnu::noinline]] void* operator new(const std::size_t size, const std::align_val_t alignment,
                                     const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
[[gnu::noinline]] void* operator new[](const std::size_t size, const std::align_val_t alignment,
                                       const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

[[gnu::noinline]] void operator delete(void* const memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* const memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* const memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* const memory, std::size_t) noexcept { std::free(memory); }
// A nothrow new expression calls this form itself when the constructor throws.
[[gnu::noinline]] void operator delete(void* const memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* const memory, const std::nothrow_t&) noexcept { std::free(memory); }
// free() also accepts memory from aligned_alloc(), so the aligned forms need no path of their own.
[[gnu::noinline]] void operator delete(void* const memory, std::align_val_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* const memory, std::align_val_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* const memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* const memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* const memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* const memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
