#pragma once

// Registers every run component type with the engine's type registry.
void RegisterRunTypes();
