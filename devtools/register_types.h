#pragma once

// Registers the developer tools' components with the engine's type registry.
void RegisterDevtoolsTypes();
