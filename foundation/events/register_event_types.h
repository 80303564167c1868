#pragma once

// Registers the event components (the data-configured subscriber) with the engine.
void RegisterEventTypes();
