/*
 * Registers the two in-run screens, the power-up counter and the mission progress bar with the
 * engine; the abstract PowerUpTimer gets no registration of its own here.
 */
#include "screens/ingame/register_ingame_types.h"

#include "engine/core/type_registry.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/ingame/gui_in_game_missions.h"
#include "screens/ingame/power_up_timer_counter.h"
#include "screens/ingame/progress_mission.h"

void RegisterScreensIngameTypes() {
    engine::RegisterComponent<GUIInGameEndless>();
    engine::RegisterComponent<GUIInGameMissions>();
    engine::RegisterComponent<ZK::GUI::PowerUpTimerCounter>();
    engine::RegisterComponent<ZK::GUI::ProgressMission>();
}
