#pragma once

// Registers the component types of services/push/ with the engine's type registry.
void RegisterServicesPushTypes();
