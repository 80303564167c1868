#pragma once

class ZorvikCharacter;

// Walks the runner's distance through a jetpack flight of `seconds`, one fixed `step` at a
// time at the speed its speed chain gives there (the chain may read the distance, so the walk
// is made on the runner itself). Leaves the runner at the flight's end: the caller restores
// its distance.
void WalkJetpackFlight(ZorvikCharacter& runner, float seconds, float step);
