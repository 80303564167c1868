#pragma once

// Registers the component types of services/ads/ with the engine's type registry.
void RegisterServicesAdsTypes();
