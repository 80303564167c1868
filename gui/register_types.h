#pragma once

// Registers every gui component type with the engine's type registry.
void RegisterGuiTypes();
