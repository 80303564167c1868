#pragma once

// Registers the component types of race/bots/ (and the auto-play helper that attaches a bot
// driver) with the engine's type registry.
void RegisterRaceBotsTypes();
