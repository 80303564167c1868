/*
 * Declares the call that registers the race achievement types.
 */
#pragma once

void RegisterRaceAchievementsTypes();
