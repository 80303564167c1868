/*
 * Holds the saved entries and a few per-run values in one Entries object, built on first use and
 * reached through static functions. LoadValues fills it from the preferences and the remote
 * configuration, setters change the entries, and SaveValues passes the changes on to the store.
 * Some getters load on demand through Loaded(), while others read through Get() and return what
 * the entry holds at that moment. Call LoadValues before using those getters or the setters, since
 * a later load retrieves the entries again.
 */
#include "foundation/config/configuration.h"

#include <array>
#include <charconv>
#include <memory>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/config/config_texts.h"
#include "foundation/config/player_prefs_entry.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "platform/remote_config/remote_config_reads.h"

// Lives outside Entries and is not saved, so Reset has to restore it separately.
GameMode Configuration::tutorialGameMode = GameMode::Endless;

namespace {

// Every saved entry, in load and save order.
struct Entries {
    // The strings are the stored keys, odd spellings included; renaming one loses touch with
    // values already saved under it.
    PlayerPrefsEntry currentGameMode{"CurrentGameMode", 0};
    PlayerPrefsEntry lastSelectedLevel{"LastSelectedLevel", ""};
    PlayerPrefsEntry basicTutorialPhase{"LastCompletedTutorialPhase", 0};
    // The default of -1 can be told apart from a completed phase 0.
    PlayerPrefsEntry skateParkTutorialPhase{"LastCompletedSkateParkTutorialPhase", -1};
    PlayerPrefsEntry playCount{"PlayCount", 0};
    PlayerPrefsEntry playEndlessCount{"PlayEndlessCount", 0};
    PlayerPrefsEntry playLevelCount{"PlayLevelCount", 0};
    PlayerPrefsEntry playMultiplayerCount{"PlayMultiplayerCount", 0};
    PlayerPrefsEntry nickname{"nickname", ""};
    // Kept as text and parsed back to 64 bits by installationDate(). The default is the time at
    // which this object is built.
    PlayerPrefsEntry installationDate{"instalationDate", std::to_string(engine::Clock::NowTicks())};
    PlayerPrefsEntry missionsLoseCount{"MissionsLoseCount", 0};
    PlayerPrefsEntry missionsWinCount{"MissionsWinCount", 0};
    PlayerPrefsEntry endlessSecondsCount{"EndlessSecondsCount", 0};
    PlayerPrefsEntry numberPickupCollected{"numberPickupCollected", 1};
    PlayerPrefsEntry multiplayerEndCount{"multiplayerEndCount", 0};
    PlayerPrefsEntry multiplayerStartedCount{"multiplayerStartedCount", 0};
    PlayerPrefsEntry sessionCounter{"SessionCounter", 0};

    // A new entry must be listed here as well, or it is neither loaded nor saved. Keep the array
    // size equal to the list: a larger size leaves null pointers at the end, which the load and
    // save loops would dereference.
    std::array<PlayerPrefsEntry*, 17> InOrder() {
        return {&currentGameMode,    &lastSelectedLevel,   &basicTutorialPhase,   &skateParkTutorialPhase,
                &playCount,          &playEndlessCount,    &playLevelCount,       &playMultiplayerCount,
                &nickname,           &installationDate,    &missionsLoseCount,    &missionsWinCount,
                &endlessSecondsCount, &numberPickupCollected, &multiplayerEndCount, &multiplayerStartedCount,
                &sessionCounter};
    }

    bool loaded = false;
    int sessionStartPlayCount = 0;
    int numberCoins = 0;
    int numberCoinsToRevive = 0;
};

std::unique_ptr<Entries>& State() {
    static std::unique_ptr<Entries> state;
    return state;
}

Entries& Get() {
    std::unique_ptr<Entries>& state = State();
    if (!state) state = std::make_unique<Entries>();
    return *state;
}

// LoadValues itself must use Get(), because the loaded flag is still false while it runs and
// calling this from there would recurse.
Entries& Loaded() {
    Entries& entries = Get();
    if (!entries.loaded) Configuration::LoadValues();
    return entries;
}

// An entry without an integer reads as 0, whatever its own default is.
int IntOf(const PlayerPrefsEntry& entry) { return entry.AsInt().value_or(0); }

}  // namespace

void Configuration::LoadValues() {
    Entries& entries = Get();
    for (PlayerPrefsEntry* entry : entries.InOrder()) entry->RetrieveValue();
    // Must follow the loop, which brings in the saved count. It is the baseline for
    // playCountSession(): loaded at 40 and now at 43 gives 3. Loading again moves the baseline.
    entries.sessionStartPlayCount = IntOf(entries.playCount);
    entries.numberCoins = platform::RemoteConfigReads::GetIntProperty(ConfigTexts::kRemoteRewardedAdCoins);
    entries.numberCoinsToRevive = platform::RemoteConfigReads::GetIntProperty(ConfigTexts::kRemoteReviveCoinPrice);
    entries.loaded = true;
}

void Configuration::SaveValues() {
    bool wrote = false;
    // SaveChanges() stands left of the ||, so it runs for every entry; the other way round, the
    // first write would short-circuit the rest.
    for (PlayerPrefsEntry* entry : Get().InOrder()) wrote = entry->SaveChanges() || wrote;
    // Direct store writes elsewhere (sound switches, rate state) ride on the same save.
    if (wrote || FilePlayerPrefs::HasUnsavedChanges()) FilePlayerPrefs::Save();
}

// Drops unsaved changes and leaves the store alone. The next access builds new entries with loaded
// false, so references obtained earlier from Get() must not be kept across this call.
void Configuration::Reset() {
    State().reset();
    tutorialGameMode = GameMode::Endless;
}

// The saved number is cast without a range check, which makes the numeric values of GameMode part
// of the save format.
GameMode Configuration::currentGameMode() { return static_cast<GameMode>(IntOf(Loaded().currentGameMode)); }

void Configuration::SetCurrentGameMode(GameMode mode) {
    // Set before the broadcast, so a listener that reads the mode back gets the new one. Setting
    // the same mode again broadcasts too.
    Get().currentGameMode.SetValue(static_cast<int>(mode));
    Messenger::Broadcast<GameMode>(TovoEvent::ConfigurationEvents::GameModeChanged, mode);
}

std::optional<std::string> Configuration::lastSelectedMissionLevelId() { return Get().lastSelectedLevel.AsString(); }

void Configuration::SetLastSelectedMissionLevelId(const std::string& levelId) {
    Get().lastSelectedLevel.SetValue(levelId);
    Messenger::Broadcast<std::string>(TovoEvent::ConfigurationEvents::CurrentMissionUpdated, levelId);
}

int Configuration::lastCompletedBasicTutorialPhase() { return IntOf(Loaded().basicTutorialPhase); }
void Configuration::SetLastCompletedBasicTutorialPhase(int phase) { Get().basicTutorialPhase.SetValue(phase); }
int Configuration::lastCompletedSkateParkTutorialPhase() { return IntOf(Loaded().skateParkTutorialPhase); }
void Configuration::SetLastCompletedSkateParkTutorialPhase(int phase) { Get().skateParkTutorialPhase.SetValue(phase); }
std::string Configuration::nicknameUser() { return Loaded().nickname.AsString().value_or(""); }
void Configuration::SetNicknameUser(const std::string& nickname) { Get().nickname.SetValue(nickname); }

std::int64_t Configuration::installationDate() {
    const Entries& entries = Loaded();
    const std::string text = entries.installationDate.AsString().value_or("");
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number: for "123x" parsing succeeds but stops at the x, so it is
    // refused.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return ticks;
    // A corrupt value must not stop the game: fall back to the first-use date.
    engine::Log::Error("Configuration: instalationDate is not a tick count: " + text);
    // This default dates from the building of Entries in this run. The entry keeps its bad text,
    // so the error is logged again on the next call.
    const std::string& fallback = std::get<std::string>(entries.installationDate.defaultValue());
    std::from_chars(fallback.data(), fallback.data() + fallback.size(), ticks);
    return ticks;
}

int Configuration::playCount() { return IntOf(Get().playCount); }

void Configuration::SetPlayCount(int count) {
    Get().playCount.SetValue(count);
    Messenger::Broadcast<int>(TovoEvent::ConfigurationEvents::PlayCountUpdated, count);
}

// Generates plain getter and setter pairs that neither trigger a load nor broadcast, unlike
// SetPlayCount, which is written out for its event.
#define CONFIGURATION_COUNTER(Getter, Setter, member)                     \
    int Configuration::Getter() { return IntOf(Get().member); }           \
    void Configuration::Setter(int count) { Get().member.SetValue(count); }

CONFIGURATION_COUNTER(playEndlessCount, SetPlayEndlessCount, playEndlessCount)
CONFIGURATION_COUNTER(playLevelCount, SetPlayLevelCount, playLevelCount)
CONFIGURATION_COUNTER(playMultiplayerCount, SetPlayMultiplayerCount, playMultiplayerCount)
CONFIGURATION_COUNTER(missionsLoseCount, SetMissionsLoseCount, missionsLoseCount)
CONFIGURATION_COUNTER(missionsWinCount, SetMissionsWinCount, missionsWinCount)
CONFIGURATION_COUNTER(endlessSecondsCount, SetEndlessSecondsCount, endlessSecondsCount)
CONFIGURATION_COUNTER(numberPickupCollected, SetNumberPickupCollected, numberPickupCollected)
CONFIGURATION_COUNTER(multiplayerEndCount, SetMultiplayerEndCount, multiplayerEndCount)
CONFIGURATION_COUNTER(multiplayerStartedCount, SetMultiplayerStartedCount, multiplayerStartedCount)
CONFIGURATION_COUNTER(sessionCounter, SetSessionCounter, sessionCounter)

#undef CONFIGURATION_COUNTER

int Configuration::playCountSession() { return playCount() - Get().sessionStartPlayCount; }
// Both coin numbers are copies taken by LoadValues; a later remote change shows after the next
// load.
int Configuration::numberCoins() { return Loaded().numberCoins; }
int Configuration::numberCoinsToRevive() { return Loaded().numberCoinsToRevive; }
