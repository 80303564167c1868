#pragma once

// Registers the component types of services/crosspromotion/ with the engine's type registry.
void RegisterServicesCrosspromotionTypes();
