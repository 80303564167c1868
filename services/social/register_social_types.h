#pragma once

// Registers the component types of services/social/ with the engine's type registry.
void RegisterServicesSocialTypes();
