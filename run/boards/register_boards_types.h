#pragma once

// Registers the component types of run/boards/ with the engine's type registry.
void RegisterRunBoardsTypes();
