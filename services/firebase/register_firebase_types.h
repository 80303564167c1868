#pragma once

// Registers the component types of services/firebase/ with the engine's type registry.
void RegisterServicesFirebaseTypes();
