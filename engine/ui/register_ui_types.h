#pragma once

namespace engine::ui {

// Registers every UI toolkit component type with the type registry (once per process).
void RegisterUiTypes();

}  // namespace engine::ui
