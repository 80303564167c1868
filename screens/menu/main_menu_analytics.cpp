/*
 * Turns main menu choices into analytics events, user properties and category events.
 * SendModeSelection finds the mode's row in a fixed table and passes it first to the session
 * events, then to the category events. Integer flags in the preferences keep the once-only reports
 * from repeating, so they hold across runs of the app.
 */
#include "screens/menu/main_menu_analytics.h"

#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/string_extensions.h"
#include "platform/remote_config/remote_config_reads.h"
#include "screens/menu/main_menu_texts.h"
#include "screens/menu/menu_texts.h"
#include "services/analytics/analytics_event_sender.h"

namespace MainMenuAnalytics {

namespace T = MainMenuTexts;

namespace {

// The spellings of one mode: `name` goes into logged events, `label` into category events and
// button presses, and `button` is matched against the stored button order.
struct ModeNames {
    GameMode mode;
    std::string_view name;
    std::string_view button;
    std::string_view label;
    bool buttonPress;
};

constexpr ModeNames kModes[] = {
    {GameMode::Endless, "endless", "BtnModeEndless", "Endless", false},
    {GameMode::Mission, "levels", "BtnModeLevels", "Levels", true},
    {GameMode::Multiplayer, "multiplayer", "BtnModeMultiplayer", "Multiplayer", true},
    {GameMode::Snake_MiniGame, "snake", "BtnMiniGameSnake", "snake_minigame", false},
};

const ModeNames* NamesOf(const GameMode mode) {
    for (const ModeNames& names : kModes) {
        if (names.mode == mode) return &names;
    }
    // No row for the mode: SendModeSelection takes the null as a reason to send nothing.
    return nullptr;
}

// Sets the once-only flag; false when it was set already.
bool FirstTime(const std::string_view flag) {
    // A key never written reads as 0 and so counts as the first time. The flag is set before the
    // caller sends, so callers test for a sender first; otherwise a call without one would use up
    // the only chance.
    if (FilePlayerPrefs::GetInt(flag, 0) != 0) return false;
    FilePlayerPrefs::SetInt(flag, 1);
    return true;
}

void SendSelection(AnalyticsEventSender& analytics, const ModeNames& names) {
    if (Configuration::sessionCounter() == 1) {
        // The else keeps one selection from using both flags. In session 1, choosing snake, then
        // levels, then snake logs the first selection with "snake", Play_Again with "levels", and
        // neither for the third.
        if (FirstTime(T::kFirstSelectionMode)) {
            analytics.LogEvent(T::kEventFirstSelectionMode, T::kSelectionParameter, names.name);
        } else if (FirstTime(T::kSecondSelectionMode)) {
            analytics.LogEvent(T::kEventPlayAgain, T::kSelectionParameter, names.name);
        }
    }
    analytics.LogEvent(T::kEventModeSelection, T::kModeParameter, names.name);
}

std::optional<std::size_t> ButtonPosition(const std::string_view button) {
    const std::string order = FilePlayerPrefs::GetString(MenuTexts::kOrderKey, "");
    if (order.empty()) return std::nullopt;
    const std::vector<std::string> names = StringExtensions::Split(order, MenuTexts::kOrderSeparator);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The whole name must match, case included, unlike FindButton, which accepts a part. In
        // "BtnModeLevels;BtnModeEndless", Endless is at 1.
        if (names[i] == button) return i;
    }
    return std::nullopt;
}

void SendCategories(AnalyticsEventSender& analytics, const ModeNames& names) {
    // The condition tests whether a position exists, not its value, so the button at 0 is reported
    // too.
    if (const std::optional<std::size_t> position = ButtonPosition(names.button)) {
        analytics.SaveEvent(T::kCategoryModes, T::kActionButtonClicked, std::to_string(*position), 1);
    }
    analytics.SaveEvent(T::kCategoryModes, T::kActionSelection, names.label, 1);
    if (names.buttonPress) analytics.ButtonPress(names.label);
    // One flag serves all modes and does not depend on the session number, so only the very first
    // choice of a mode is reported here.
    if (FilePlayerPrefs::GetInt(T::kFirstButtonPressed, 0) != 1) {
        analytics.SaveEvent(T::kCategoryModes, T::kActionFirstSelection, names.label, 1);
        FilePlayerPrefs::SetInt(T::kFirstButtonPressed, 1);
    }
}

}  // namespace

void SendExperiment() {
    AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance();
    if (!analytics || !FirstTime(T::kExperimentSent)) return;
    // Read after the flag is set: the id of this first call is the one reported, and a later
    // change of the remote value is not sent.
    const std::string experiment = platform::RemoteConfigReads::GetValueString(T::kRemoteExperimentId);
    analytics->SetUserProperty(T::kPropertyExperiment, experiment);
    analytics->SaveEvent(T::kCategoryExperiment, T::kActionId, experiment, 1);
    analytics->LogEvent(experiment);
}

void SendFirstSession() {
    AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance();
    if (!analytics || !FirstTime(T::kFirstSession)) return;
    analytics->SetUserProperty(T::kPropertyMultiplayerState, T::kNotPlayed);
    analytics->SetUserProperty(T::kPropertySnakeState, T::kNotPlayed);
    analytics->LogEvent(T::kEventMultiplayerState);
    analytics->LogEvent(T::kEventSnakeState);
    FilePlayerPrefs::Save();
}

void SendModeSelection(const GameMode mode) {
    AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance();
    const ModeNames* const names = NamesOf(mode);
    if (!analytics || !names) return;
    SendSelection(*analytics, *names);
    SendCategories(*analytics, *names);
}

void SendSnakePlayed() {
    AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance();
    if (!analytics || !FirstTime(T::kSnakeStateSent)) return;
    // Replaces the value set by SendFirstSession. Both log the same event, so the property is set
    // first to tell the two states apart.
    analytics->SetUserProperty(T::kPropertySnakeState, T::kPlayed);
    analytics->LogEvent(T::kEventSnakeState);
    FilePlayerPrefs::Save();
}

}  // namespace MainMenuAnalytics
