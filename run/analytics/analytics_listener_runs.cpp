// The analytics listener's reports of runs: single-player starts, results, revives and mission
// unlocks, and the start and end rows of local and online races.
#include <any>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/extension_methods.h"
#include "run/analytics/analytics_listener.h"
#include "run/analytics/analytics_listener_texts.h"
#include "run/analytics/i_race_query.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "economy/inventory/tovo_inventory.h"
#include "platform/analytics/recording_analytics_service.h"
#include "services/ads/kx_ads.h"
#include "services/analytics/analytics_event_sender.h"

namespace {

namespace Texts = AnalyticsListenerTexts;
using platform::AnalyticsParameter;

// Run results are sent this many seconds after their event, when the rules have closed the run.
constexpr float kResultDelay = 0.1f;
constexpr int kUnlockedLevelDimension = 1;
// The ping's category label is in plain decimal, its event parameter has three digits at least.
constexpr int kPingLabelDigits = 1;
constexpr int kPingParameterDigits = 3;

std::int64_t Truncated64(const float value) { return static_cast<std::int64_t>(std::trunc(value)); }

// The level number with at least three digits (3 gives 003).
std::string LevelNumberText(const int number) {
    char text[16];
    // Three digits are a minimum, not a limit: 12 gives 012 and 1000 stays 1000. The buffer holds
    // a 32-bit int with its sign and terminator.
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

// The texts are part of the reports, so changing one splits the data for that revive. A value
// without a case of its own ends as NotSet.
std::string_view ReviveName(const ReviveType type) {
    switch (type) {
        case ReviveType::Coins: return "Coins";
        case ReviveType::RewardedAd: return "RewardedAd";
        case ReviveType::InApp: return "InApp";
        case ReviveType::NotSet: break;
    }
    return "NotSet";
}

AnalyticsParameter Text(const std::string_view name, std::string value) { return {std::string(name), std::move(value)}; }

void Send(const std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // The sender is looked up at the moment of sending, which matters for results sent after a
    // delay: it may have gone by then, and the event is dropped.
    if (AnalyticsEventSender* sender = AnalyticsEventSender::Instance()) sender->LogEvent(name, parameters);
}

// Announces an endless run twice: as the general endless event with an action, and under a name of
// its own without parameters. The direct start and the wait for the tutorial both end here, so
// they report alike.
void SendEndlessInitialized() {
    const AnalyticsParameter initialized = Text(Texts::kAction, std::string(Texts::kInitialized));
    Send(Texts::kEndless, {&initialized, 1});
    Send(Texts::kEndlessInitialized, {});
}

// The kind's enumeration name; "None" for an empty slot.
std::string_view PickupName(const MultiplayerConsumableType kind) {
    switch (kind) {
        case MultiplayerConsumableType::Mine: return "Mine";
        case MultiplayerConsumableType::Bubble: return "Bubble";
        case MultiplayerConsumableType::Bazooka: return "Bazooka";
        case MultiplayerConsumableType::SpeedBoost: return "SpeedBoost";
        case MultiplayerConsumableType::UltimateOrb: return "UltimateOrb";
        case MultiplayerConsumableType::None:
        case MultiplayerConsumableType::Max: break;
    }
    return "None";
}

// A ping bucket as "[bucket-bucket+50]", each bound with at least `digits` digits.
std::string PingText(const std::int64_t bucket, const int digits) {
    char text[64];
    // The star takes the minimum width from digits. Bucket 0 gives [0-50] with one digit and
    // [000-050] with three; bucket 100 gives [100-150] with either. The sum is 64-bit because
    // bucket is, as PRId64 requires.
    std::snprintf(text, sizeof text, "[%0*" PRId64 "-%0*" PRId64 "]", digits, bucket, digits,
                  bucket + Texts::kPingBucketWidth);
    return text;
}

// The race query of the current world when a race's rules are current, else null.
const IRaceQuery* CurrentRace() {
    const IRaceQuery* const race = engine::Services().Find<IRaceQuery>();
    // A registered query is not enough, since it can exist with no race under way. Null tells the
    // start and end handlers to go on to the single-player modes.
    return race && race->currentRulesKind() != IRaceQuery::RulesKind::None ? race : nullptr;
}

void SendPickups(const std::string_view contentType, const std::span<const MultiplayerConsumableType> kinds) {
    using Names = platform::RecordingAnalyticsService;
    // One event per slot, with repeats and empty slots included: two mines and an empty slot give
    // Mine, Mine and None.
    for (const MultiplayerConsumableType kind : kinds) {
        const AnalyticsParameter content[] = {Text(Names::kParameterContentType, std::string(contentType)),
                                              Text(Names::kParameterItemId, std::string(PickupName(kind)))};
        Send(Names::kEventSelectContent, content);
    }
}

int LevelNumberOf(const ZK::MissionGameRules& rules) {
    const Level* level = rules.currentLevel();
    // Without a level the number is 0, which LevelNumberText turns into 000.
    return level ? level->levelNumber() : 0;
}

// The run-result set after its first parameter: score, coins, gems, boards and the revives in
// the order of the rules' statistics.
void AppendRunResult(std::vector<AnalyticsParameter>& parameters, const GameRules& rules) {
    const ZorvikCharacter* runner = rules.character();
    // A missing runner gives a score of 0 instead of leaving the parameter out, so the result
    // keeps the same leading parameters.
    parameters.push_back({std::string(Texts::kScore), runner ? Truncated64(runner->currentDistance()) : 0});
    parameters.push_back({std::string(Texts::kCoins), Truncated64(rules.coinValue())});
    parameters.push_back({std::string(Texts::kGems), Truncated64(rules.premiumCoin())});
    parameters.push_back({std::string(Texts::kBoardsUsed), Truncated64(rules.boardsUsed())});
    // Only coin and advert revives have a parameter; other types are passed over. A type with no
    // entry in the statistics leaves its parameter out and is not sent as 0.
    for (const GameRules::ReviveStat& stat : rules.reviveStats()) {
        if (stat.reviveType == ReviveType::Coins) {
            parameters.push_back({std::string(Texts::kReviveCoins), std::int64_t{stat.numberRevive}});
        }
        if (stat.reviveType == ReviveType::RewardedAd) {
            parameters.push_back({std::string(Texts::kReviveRewardedAd), std::int64_t{stat.numberRevive}});
        }
    }
}

// The level number comes first, then the run's values. Play time is not included, because
// SendWithTimePlayed adds it when the event goes out.
std::vector<AnalyticsParameter> LevelResult(const ZK::MissionGameRules& rules) {
    std::vector<AnalyticsParameter> parameters{Text(Texts::kLevelNumber, LevelNumberText(LevelNumberOf(rules)))};
    AppendRunResult(parameters, rules);
    return parameters;
}

}  // namespace

// The parameters are fixed at the call, but play time is read when the delay ends and the run is
// closed. The name is kept as a view, so its text must outlive the delay, as the constants passed
// by the callers do.
void AnalyticsListener::SendWithTimePlayed(const std::string_view name, Parameters parameters, GameRules& rules,
                                           const bool realTime) {
    // The rules may be destroyed during the delay. Holding a Ref and testing it later gives a play
    // time of 0 in that case, where a plain reference would dangle.
    const engine::Ref<GameRules> source(&rules);
    auto send = [name, parameters = std::move(parameters), source] {
        const GameRules* read = source.Get();
        // The lambda is not mutable, so its captured list is const; play time is appended to a
        // copy.
        Parameters sent = parameters;
        sent.push_back({std::string(Texts::kTimePlayed), read ? Truncated64(read->gameTimeFinal()) : 0});
        Send(name, sent);
    };
    ExtensionMethods::WaitAndCall(*this, Callback<>::Bind(this, std::move(send)), kResultDelay, realTime);
}

void AnalyticsListener::SaveRaceEvent(const std::string_view action, const std::string_view label,
                                      const std::int64_t value) {
    if (AnalyticsEventSender* sender = m_sender.Get()) sender->SaveEvent(Texts::kMultiplayerCategory, action, label, value);
}

// Also decides for OnGameStart whether this is a race: true ends that handler, even if no sender
// took the reports. Local and online races share the initialized event and the pickups; the
// category event is for online races alone.
bool AnalyticsListener::ReportRaceStart() {
    const IRaceQuery* const race = CurrentRace();
    if (!race) return false;
    const bool online = race->currentRulesKind() == IRaceQuery::RulesKind::Online;
    if (online) SaveRaceEvent(Texts::kInitializedAction, Texts::kInitializedAction, 1);
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    const std::string country = ads ? ads->GetCountry(Texts::kDefaultCountry) : std::string(Texts::kDefaultCountry);
    // A server country never set is absent, which drops the whole event.
    const std::string server = online ? race->serverCountry() : std::string(Texts::kOfflineServer);
    // The values are std::any, and an empty one is how an absent server is passed on.
    const AnalyticsEventSender::ParameterDictionary initialized{
        {std::string(Texts::kCountry), country},
        {std::string(Texts::kServerConnected), server.empty() ? std::any() : std::any(server)}};
    if (AnalyticsEventSender* sender = AnalyticsEventSender::Instance()) {
        sender->LogEvent(Texts::kMultiplayerInitialized, initialized);
    }
    // Opens the race for its completion event. The delayed step of ReportRaceEnd sends only while
    // this is set and then clears it, so an end without a start sends no completion, and two ends
    // after one start send a single one.
    m_multiplayerInCourse = true;
    if (ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance()) {
        SendPickups(Texts::kPickupsContent, inventory->equippedMultiplayerConsumables());
    }
    return true;
}

// Counts the match and sends the category events and the winner's pickups at once; the completion
// event follows after kResultDelay.
bool AnalyticsListener::ReportRaceEnd() {
    const IRaceQuery* const race = CurrentRace();
    if (!race) return false;
    const bool online = race->currentRulesKind() == IRaceQuery::RulesKind::Online;
    if (online) SaveRaceEvent(Texts::kCompletedAction, Texts::kCompletedAction, 1);
    // Local races count as well as online ones, and a key not yet stored starts from 0.
    FilePlayerPrefs::SetInt(Texts::kMatchesCompletedKey, FilePlayerPrefs::GetInt(Texts::kMatchesCompletedKey, 0) + 1);
    // A local race has no round trip to measure, so it keeps this fixed bucket.
    std::int64_t bucket = Texts::kLocalPingBucket;
    if (online) {
        const std::int64_t roundTrip = race->roundTripTime();
        // Integer division drops the remainder: with a width of 50, a round trip of 130 gives 2,
        // then 100, reported as [100-150]. The exact 130 still goes out as the value of the ping
        // event.
        bucket = roundTrip / Texts::kPingBucketWidth * Texts::kPingBucketWidth;
        SaveRaceEvent(Texts::kPingAction, PingText(bucket, kPingLabelDigits), roundTrip);
        // Places count from 0, so this is the winner. The pickups come from the race here, whereas
        // ReportRaceStart reads those equipped in the inventory.
        if (race->localPlace() == 0) SendPickups(Texts::kPickupsWinContent, race->localPickups());
    }
    GameRules* const rules = GameRules::current();
    // Still true, because a race was found and OnGameOver must not go on to the single-player
    // results.
    if (!rules) return true;
    const engine::Ref<GameRules> source(rules);
    auto send = [this, source, ping = PingText(bucket, kPingParameterDigits)] {
        // Tested when the delay ends, not when the race does, so that of two pending completions
        // only the first is sent.
        if (!m_multiplayerInCourse) return;
        const GameRules* const read = source.Get();
        const AnalyticsParameter completed[] = {
            Text(Texts::kPing, ping), {std::string(Texts::kTimePlayed), read ? Truncated64(read->gameTimeFinal()) : 0}};
        Send(Texts::kMultiplayerCompleted, completed);
        m_multiplayerInCourse = false;
    };
    ExtensionMethods::WaitAndCall(*this, Callback<>::Bind(this, std::move(send)), kResultDelay, false);
    return true;
}

// Race, endless and mission are tried in this order, and the first that applies ends the handler.
void AnalyticsListener::OnGameStart() {
    if (ReportRaceStart()) return;
    if (ZK::EndlessGameRules::current()) {
        // During the first tutorial phases the start is not reported at once. If the tutorial is
        // played in endless mode, a routine reports it later; otherwise this start is not
        // reported.
        if (Configuration::lastCompletedBasicTutorialPhase() > static_cast<int>(TutorialPhase::MoveRight)) {
            SendEndlessInitialized();
            return;
        }
        // Ends a wait left from an earlier start, so that restarting during the tutorial leaves
        // one routine and one report instead of several.
        ExtensionMethods::StopCoroutineSafe(*this, m_waitSendEndlessRoutine);
        if (Configuration::tutorialGameMode == GameMode::Endless) {
            ExtensionMethods::StartCoroutineSafe(*this, m_waitSendEndlessRoutine, WaitEndOfTutorial());
        }
        return;
    }
    if (ZK::MissionGameRules::current()) {
        // The level is loaded from the stored selection, not taken from the current rules as the
        // result reports do. If it cannot be loaded, the start is not reported.
        const Level* level = Level::Load(Configuration::lastSelectedMissionLevelId().value_or(""));
        if (!level) return;
        const std::string number = LevelNumberText(level->levelNumber());
        if (AnalyticsEventSender* sender = m_sender.Get()) sender->LevelStart(number);
        const AnalyticsParameter levelNumber = Text(Texts::kLevelNumber, number);
        Send(Texts::kLevelInitialized, {&levelNumber, 1});
    }
}

engine::Routine AnalyticsListener::WaitEndOfTutorial() {
    // Checked before the first wait, so a player already at Board or beyond is reported without
    // losing a frame. Until then the phase is read again each frame.
    while (Configuration::lastCompletedBasicTutorialPhase() < static_cast<int>(TutorialPhase::Board)) {
        co_await engine::WaitForNextFrame();
    }
    SendEndlessInitialized();
    // Clears the handle of the routine that is now ending, so the next StopCoroutineSafe in
    // OnGameStart does not find a finished one.
    m_waitSendEndlessRoutine = {};
}

// A race takes precedence, then endless, then mission. Both single-player branches tell the sender
// at once and send the detailed event through the delayed path.
void AnalyticsListener::OnGameOver() {
    if (ReportRaceEnd()) return;
    AnalyticsEventSender* const sender = m_sender.Get();
    if (ZK::EndlessGameRules* endless = ZK::EndlessGameRules::current()) {
        if (sender) sender->LevelDie(Texts::kEndlessLevelName);
        Parameters parameters{Text(Texts::kAction, std::string(Texts::kFinalized))};
        AppendRunResult(parameters, *endless);
        SendWithTimePlayed(Texts::kEndless, std::move(parameters), *endless);
        return;
    }
    ZK::MissionGameRules* mission = ZK::MissionGameRules::current();
    const Level* level = mission ? mission->currentLevel() : nullptr;
    if (!mission) return;
    // A mission without a level counts as 0 stars and is therefore reported as lost, with the
    // number 000.
    const float stars = level ? level->progress() : 0.0f;
    // Three stars send nothing from here; the result of a completed mission goes out through
    // OnMissionCompleted.
    if (stars >= 3.0f) return;
    const std::string number = LevelNumberText(LevelNumberOf(*mission));
    // Progress is a float, so the limits fall between whole stars: 0.9 is lost, while 1.0 and 2.9
    // are passed.
    const bool lost = stars < 1.0f;
    if (sender) lost ? sender->LevelDie(number) : sender->LevelComplete(number);
    SendWithTimePlayed(lost ? Texts::kLevelLost : Texts::kLevelPassed, LevelResult(*mission), *mission);
}

void AnalyticsListener::OnGameAborted() {
    ZK::MissionGameRules* mission = ZK::MissionGameRules::current();
    if (!mission) return;
    // Only the level number and play time are sent, without score or coins. The delay runs in real
    // time, so the report does not depend on game time still advancing after the run is left.
    SendWithTimePlayed(Texts::kLevelLeft, {Text(Texts::kLevelNumber, LevelNumberText(LevelNumberOf(*mission)))}, *mission,
                       true);
}

void AnalyticsListener::OnRevive(const ReviveType& reviveType) {
    AnalyticsEventSender* const sender = m_sender.Get();
    if (!sender) return;
    if (ZK::EndlessGameRules::current()) {
        // Endless mode has no level number, so a fixed name takes its place.
        sender->LevelRevive(Texts::kEndlessLevelName, ReviveName(reviveType));
        return;
    }
    if (ZK::MissionGameRules* mission = ZK::MissionGameRules::current()) {
        sender->LevelRevive(LevelNumberText(LevelNumberOf(*mission)), ReviveName(reviveType));
    }
}

void AnalyticsListener::OnMissionCompleted(Level* const& level) {
    // The event's level serves the sender, while the detailed result below is built from the
    // current rules. The two are tested apart, so a missing level or sender does not hold back the
    // result event.
    if (AnalyticsEventSender* sender = m_sender.Get(); sender && level) {
        sender->LevelComplete(LevelNumberText(level->levelNumber()));
    }
    ZK::MissionGameRules* mission = ZK::MissionGameRules::current();
    if (mission) SendWithTimePlayed(Texts::kLevelCompleted, LevelResult(*mission), *mission);
}

void AnalyticsListener::OnMissionUnlocked(Level* const& level) {
    AnalyticsEventSender* const sender = m_sender.Get();
    // Padded like the other level reports, so level 7 is saved as 007 and matches their numbers.
    if (sender && level) sender->SaveCustomDimension(kUnlockedLevelDimension, LevelNumberText(level->levelNumber()));
}
