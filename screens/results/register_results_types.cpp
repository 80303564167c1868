/*
 * Registers the three results screens in one call; RegisterScreensTypes makes that call, so they
 * need no entries of their own there.
 */
#include "screens/results/register_results_types.h"

#include "engine/core/type_registry.h"
#include "screens/results/gui_game_over_endless.h"
#include "screens/results/gui_game_over_missions.h"
#include "screens/results/gui_high_score.h"

void RegisterScreensResultsTypes() {
    engine::RegisterComponent<GUIGameOverEndless>();
    engine::RegisterComponent<GUIGameOverMissions>();
    engine::RegisterComponent<GUIHighScore>();
}
