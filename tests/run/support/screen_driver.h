#pragma once

#include "engine/core/time.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/revive_type.h"

namespace test {

// Stands in for the game screens in run tests: each call raises the game-state events that
// the screen's button or timer raises in the game.
class ScreenDriver {
public:
    ScreenDriver() = delete;

    // The in-run pause button (and the count-down screen when the app goes to the background).
    static void PressPause() {
        engine::Time::SetTimeScale(0.0f);
        Messenger::Broadcast<>(GameState::GamePaused);
    }
    // The pause screens' resume.
    static void PressResume() { Messenger::Broadcast<>(GameState::GameResumed); }
    // The pause screens' restart and home.
    static void PressRestart() { Messenger::Broadcast<>(GameState::GameAborted); }
    // The revive screen after a paid revive, or after a rewarded video.
    static void PayRevive() { Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins); }
    static void WatchReviveVideo() { Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::RewardedAd); }
    // The revive screen's timer running out, or the count-down screen when no revive is possible.
    static void EndRun() { Messenger::Broadcast<>(GameState::GameOver); }
    // The missions game-over screen's play button: a new run on the same rules.
    static void PressPlayAgain() { Messenger::Broadcast<>(GameState::GameStart); }

private:
    using GameState = TovoEvent::GameStateEvents;
};

}  // namespace test
