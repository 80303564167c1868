#pragma once

// Registers every run component type with the engine's type registry.
void RegisterRunTypes();

// Registers the component types of the engine and of every library up to the gameplay one, so
// that run scenes and templates can name them.
void RegisterGameplayTypes();
