#pragma once

// Registers the mission-map stations' and prizes' components.
void RegisterStationTypes();
