#pragma once

// Registers the component types of services/analytics/ with the engine's type registry.
void RegisterServicesAnalyticsTypes();
