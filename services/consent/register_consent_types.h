#pragma once

// Registers the component types of services/consent/ with the engine's type registry.
void RegisterServicesConsentTypes();
