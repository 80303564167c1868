#pragma once

// Registers the component types of run/rules/ with the engine's type registry.
void RegisterRunRulesTypes();
