#pragma once

// Registers the component types of track/tutorial/ with the engine's type registry.
void RegisterTrackTutorialTypes();
