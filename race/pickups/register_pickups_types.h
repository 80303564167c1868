#pragma once

// Registers the race pickups' component types.
void RegisterRacePickupsTypes();
