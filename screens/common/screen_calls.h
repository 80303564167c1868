#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/game_mode.h"
#include "foundation/keys/character_type.h"

// Calls the run's screens make on the live services, each doing nothing when the service is
// missing.
namespace ScreenCalls {

void PlayButtonSound();
void LogAnalytics(std::string_view name);
bool RewardedAdAvailable();
void EnterIngame();
void ExitIngame();
// Runs `closed` after the ad front-end's end-of-run hook of a win or a loss (which may show an
// interstitial first); at once without the front-end.
void AfterRunAd(bool win, const std::function<void()>& closed);
// The inventory's selected character; the first one without an inventory.
CharacterType SelectedCharacter();
// The game scene of the mode; empty without a game manager.
std::string GameSceneName(GameMode mode);
// Opens the loading screen above the stack for screen `gui` and `sceneName`; once it is shown,
// the screens `destroyed` are destroyed.
void OpenLoading(int gui, const std::string& sceneName, bool replaceBeforeChangeScene, std::vector<int> destroyed);

}  // namespace ScreenCalls
