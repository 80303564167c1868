#pragma once

// Registers the component types of run/runner/ with the engine's type registry.
void RegisterRunRunnerTypes();
