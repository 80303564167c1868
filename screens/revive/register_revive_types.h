#pragma once

// Registers the component types of screens/revive/ with the engine's type registry.
void RegisterScreensReviveTypes();
