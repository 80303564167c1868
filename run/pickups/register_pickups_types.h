#pragma once

// Registers the component types of run/pickups/ with the engine's type registry.
void RegisterRunPickupsTypes();
