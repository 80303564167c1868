#pragma once

// Registers the finish line and podium components.
void RegisterRaceFinishTypes();
