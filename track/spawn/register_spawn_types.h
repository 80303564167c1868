#pragma once

// Registers the component types of track/spawn/ with the engine's type registry.
void RegisterTrackSpawnTypes();
