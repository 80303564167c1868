#pragma once

// Registers the component types of track/coins/ with the engine's type registry.
void RegisterTrackCoinsTypes();
