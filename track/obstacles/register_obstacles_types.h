#pragma once

// Registers the component types of track/obstacles/ with the engine's type registry.
void RegisterTrackObstaclesTypes();
