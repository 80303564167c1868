#pragma once

#include "economy/register_types.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "run/rules/tutorial_phase.h"
#include "services/register_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"

namespace windowtest {

// Registers the game's types and starts from an empty save whose basic and skate-park tutorials
// are complete, as a returning player's; the caller saves the values after adding its own.
inline void PrepareReturningPlayer() {
    RegisterFoundationTypes();
    RegisterGuiTypes();
    RegisterEconomyTypes();
    RegisterServicesTypes();
    FilePlayerPrefs::ResetFilePrefs();
    Configuration::Reset();
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
    Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
}

}  // namespace windowtest
