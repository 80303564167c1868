#pragma once

// Registers the track's component types (and the engine types its templates use).
void RegisterTrackTypes();
