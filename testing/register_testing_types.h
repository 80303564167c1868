#pragma once

// Registers the stand-ins that only tests, benchmarks and the demo scene use (the scripted
// animator, the recording armature, the demo's spawner and movers); no game library registers
// them.
void RegisterTestingTypes();
