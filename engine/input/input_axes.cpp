/*
 * Holds the fixed table of named inputs and finds one by exact, case-sensitive name; the returned
 * pointer stays valid throughout the run, as the table is static.
 */
#include "engine/input/input_axes.h"

namespace engine {

namespace {

constexpr KeyCode kNone = KeyCode::None;

constexpr std::array<VirtualInput, 4> kInputs{{
    {"Horizontal", {KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}},
    {"Vertical", {KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}},
    {"Submit", {kNone, kNone}, {KeyCode::Return, KeyCode::KeypadEnter}},
    {"Cancel", {kNone, kNone}, {KeyCode::Escape, kNone}},
}};

}  // namespace

const VirtualInput* FindVirtualInput(std::string_view name) {
    for (const VirtualInput& input : kInputs) {
        if (input.name == name) return &input;
    }
    return nullptr;
}

}  // namespace engine
