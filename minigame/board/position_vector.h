#pragma once

#include <cstdint>

namespace Zorvik::MiniGame {

// A board cell (column x, row y). Nodes keep copies, never the vector they were given.
struct PositionVector {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr PositionVector() = default;
    constexpr PositionVector(const std::int32_t x, const std::int32_t y) : x(x), y(y) {}
    bool operator==(const PositionVector&) const = default;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("x", &PositionVector::x).Field("y", &PositionVector::y);
    }
};

}  // namespace Zorvik::MiniGame
