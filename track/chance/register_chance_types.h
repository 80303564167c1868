#pragma once

// Registers the component types of track/chance/ with the engine's type registry.
void RegisterTrackChanceTypes();
