// The start, countdown, in-game and game-over steps that the local party and the online race
// share.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/extension_methods.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "net/session/multiplayer_session.h"
#include "net/transport/net_ids.h"
#include "race/race_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "services/analytics/analytics_event_sender.h"

namespace {

constexpr float kResultsDelayOneRunner = 1.0f;
constexpr float kResultsDelay = 4.0f;
constexpr float kGameOverMusicTransition = 0.5f;
// The start time travels with the status because peers need it to place this player's timestamps
// on their own clock.
constexpr auto kPlayingFlags = NetworkPlayerDataFlags::GameStartTimeStamp | NetworkPlayerDataFlags::Status;

// Replaces the screens with `id`, shown after `delay`; a screen without a template is logged and
// the race goes on without it.
void OpenRaceScreen(const int id, const float delay) {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager || !manager->HasTemplate(id)) {
        engine::Log::Error(engine::FormatText(RaceTexts::kNoScreen, {std::to_string(id)}));
        return;
    }
    manager->ReplaceUI(id, delay);
}

}  // namespace

// The handlers keep a Ref and test it, so an event that arrives after these rules are gone does
// nothing. The calls are virtual and therefore reach the override of the running mode.
void MultiplayerGameRules::SubscribeSessionPlayers(MultiplayerSession& match) {
    const engine::Ref<MultiplayerGameRules> self(this);
    match.OnPlayerConnectedEvent().Add([self](const PlayerInfo& record) {
        if (self) self->OnPlayerConnectedEvent(record);
    });
    match.OnPlayerDisconnectedEvent().Add([self](const PlayerInfo& record) {
        if (self) self->OnPlayerDisconnectedEvent(record);
    });
}

// Counts scaled frame time and ends on the first frame that reaches m_startGameTimer, so it can
// overshoot by up to one frame. A timer of zero or less ends without waiting.
engine::Routine MultiplayerGameRules::GameStartCountdownRoutine() {
    float elapsed = 0.0f;
    while (elapsed < m_startGameTimer) {
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

void MultiplayerGameRules::ShowRaceHud() {
    FilePlayerPrefs::SetInt(RaceTexts::kFirstIngameEntryKey, 1);
    OpenRaceScreen(UI::ConstGUI::ingameMultiplayer, 0.0f);
    for (const RaceRunner& entry : m_runners) {
        if (!entry.record->isBot()) continue;
        if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) {
            analytics->LogEvent(RaceTexts::kInitializedWithBotEvent);
        }
        // Leaves after the first bot, so a race with two bots logs the event once.
        return;
    }
}

void MultiplayerGameRules::SendPlaying(NetworkPlayerInfo& record) {
    // The value comes from this peer's own clock and means nothing to another peer until it is
    // offset, as ApplySpeedMultiplier does.
    record.SetGameStartTimestamp(engine::Time::unscaledTime());
    record.SetStatus(NetworkPlayerStatus::Playing);
    if (MultiplayerSession* const match = session()) {
        match->SendPlayerInfo(record, true, kPlayingFlags, KxMultiplayer::NetIds::kBroadcast);
    }
}

void MultiplayerGameRules::StartRunnersMoving() {
    for (const RaceRunner& entry : m_runners) {
        ZorvikCharacter* const runner = entry.runner.Get();
        if (!runner) continue;
        // The animation is optional: a runner without an animator still starts moving.
        if (auto* const animator = runner->gameObject().GetComponentInChildren<engine::Animator>()) {
            animator->Play(RaceTexts::kRunState);
        }
        runner->StartMovement();
    }
}

void MultiplayerGameRules::ShowResultsAfterGameOver() {
    // Stops a pending results routine first, so that a repeated game over does not open the screen
    // twice.
    StopGameOverRoutine();
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) {
        sound->ReplaceDefaultMusicDataBase(nullptr);
        sound->PlayInGame(kGameOverMusicTransition);
    }
    const auto showResults = [] { OpenRaceScreen(UI::ConstGUI::gameoverMultiplayer, 0.0f); };
    // Several runners, or none, get the results after 4 seconds. A single runner gets them after 1
    // second and is brought to a halt by the code below.
    if (m_runners.size() != 1) {
        SetGameOverRoutine(ExtensionMethods::WaitAndCall(*this, Callback<>::Bind(this, showResults), kResultsDelay, false));
        return;
    }
    OpenRaceScreen(UI::ConstGUI::gameoverMultiplayer, kResultsDelayOneRunner);
    for (const RaceRunner& entry : m_runners) {
        ZorvikCharacter* const runner = entry.runner.Get();
        if (!runner) continue;
        if (KinematicRigidbodyCharacterMotor* const motor = runner->motor()) motor->SetCollisionsEnabled(false);
        std::vector<MultiplayerSpeedMultiplier*> links;
        runner->gameObject().GetComponentsInChildren(links, true);
        // All links are disabled before the stop is applied. In the other order this loop would
        // also switch off the stop itself.
        for (MultiplayerSpeedMultiplier* const link : links) link->Disable();
        const std::string& id = entry.record->id();
        // The multiplier goes from 1 towards 0 over a time of 1 and does not disable itself, so
        // the runner stays stopped. The negative timestamp means that no elapsed time is credited.
        ApplySpeedMultiplier(id, std::string(RaceTexts::kStopFinishPrefix) + id, 1.0f, 0.0f, 1.0f, false,
                             KxMultiplayer::NetIds::kHost, -1.0f);
    }
}
