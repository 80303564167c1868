#pragma once

// Registers the component types of the race.
void RegisterRaceTypes();
