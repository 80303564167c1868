#pragma once

// Registers the component types of the platform-services module.
void RegisterServicesTypes();
