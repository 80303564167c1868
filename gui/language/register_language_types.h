#pragma once

// Registers the component types of gui/language/ with the engine's type registry.
void RegisterGuiLanguageTypes();
