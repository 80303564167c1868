#pragma once

#include <array>
#include <string_view>

#include "engine/input/key_code.h"

namespace engine {

// A named input game code reads: an axis runs from its negative keys (-1) to its positive
// keys (+1); as a button it is any of its keys. Unused key slots hold KeyCode::None.
struct VirtualInput {
    std::string_view name;
    std::array<KeyCode, 2> negative;
    std::array<KeyCode, 2> positive;
};

// "Horizontal" (A / Left arrow, D / Right arrow), "Vertical" (S / Down arrow, W / Up arrow),
// "Submit" (Return, keypad Enter) and "Cancel" (Escape); null for any other name.
const VirtualInput* FindVirtualInput(std::string_view name);

}  // namespace engine
