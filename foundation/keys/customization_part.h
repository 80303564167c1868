#pragma once

#include <cstdint>

// The outfit slots: head, chest, legs, boots. The first letter of a part id names its slot.
enum class CustomizationPart : std::int32_t {
    H = 0,
    C = 1,
    L = 2,
    B = 3,
};
