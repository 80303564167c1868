/*
 * Hands out ascending slot numbers from 0, atomically, without repeats.
 */
#include "engine/core/service_registry.h"

#include <atomic>

namespace engine::service_detail {

std::size_t NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace engine::service_detail
