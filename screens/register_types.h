#pragma once

// Registers the game screens' component types.
void RegisterScreensTypes();

// Registers the gameplay types and the screens' types, so that scenes and templates of the game
// can name them.
void RegisterGameTypes();
