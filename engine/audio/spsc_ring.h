#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace engine {

// A fixed ring of plain values between exactly one producer thread and one consumer thread,
// without locks: the producer only writes the tail, the consumer only the head.
template <class T, std::size_t Capacity>
class SpscRing {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

public:
    // False, and nothing stored, when the ring is full.
    bool TryPush(const T& value) {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail - m_head.load(std::memory_order_acquire) == Capacity) return false;
        m_items[tail & (Capacity - 1)] = value;
        m_tail.store(tail + 1, std::memory_order_release);
        return true;
    }
    std::optional<T> TryPop() {
        const std::size_t head = m_head.load(std::memory_order_relaxed);
        if (head == m_tail.load(std::memory_order_acquire)) return std::nullopt;
        T value = m_items[head & (Capacity - 1)];
        m_head.store(head + 1, std::memory_order_release);
        return value;
    }

private:
    std::array<T, Capacity> m_items{};
    alignas(64) std::atomic<std::size_t> m_head{0};
    alignas(64) std::atomic<std::size_t> m_tail{0};
};

}  // namespace engine
