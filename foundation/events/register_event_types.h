#pragma once

// Registers the event components (the data-configured subscriber) with the engine, and the
// payload types it binds that the engine and this library own.
void RegisterEventTypes();
