#pragma once

// Registers the component types of services/native/ with the engine's type registry.
void RegisterServicesNativeTypes();
