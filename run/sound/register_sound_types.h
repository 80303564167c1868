#pragma once

// Registers the runner's, the pickups' and the event sounds' components.
void RegisterRunSoundTypes();
