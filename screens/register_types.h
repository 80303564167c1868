#pragma once

// Registers the game screens' component types.
void RegisterScreensTypes();
