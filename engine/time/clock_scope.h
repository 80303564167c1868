#pragma once

#include <cstdint>

namespace engine {

// Keeps the clock's settings while it lives: the local offset and the pinned UTC now (or its
// absence) in force at construction come back at destruction, so code that pins the clock
// restores nothing by hand.
class [[nodiscard]] ClockScope {
public:
    ClockScope();
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    std::int64_t m_localOffset;
    std::int64_t m_utcOverride;
};

}  // namespace engine
