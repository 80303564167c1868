#pragma once

// Registers the component types of track/bonus/ with the engine's type registry.
void RegisterTrackBonusTypes();
