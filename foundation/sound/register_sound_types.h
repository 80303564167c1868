#pragma once

// Registers the sound components (the sound manager, and the scripted animator stand-in the
// runner's sounds are tested with) with the type registry.
void RegisterSoundTypes();
