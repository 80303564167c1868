#pragma once

// Registers the component types of track/spawners/ with the engine's type registry.
void RegisterTrackSpawnersTypes();
