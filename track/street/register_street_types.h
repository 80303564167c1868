#pragma once

// Registers the component types of track/street/ with the engine's type registry.
void RegisterTrackStreetTypes();
