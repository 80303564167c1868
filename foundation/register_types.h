#pragma once

// Registers every foundation component type with the engine's type registry.
void RegisterFoundationTypes();
