#pragma once

#include <string>

#include "economy/store/storage_player_prefs.h"
#include "engine/core/time.h"
#include "foundation/prefs/file_player_prefs.h"
#include "offline_rules_fixture.h"

namespace test {

// The single-player run of OfflineRulesTest under the rules of a game mode.
class ModeRulesTest : public OfflineRulesTest {
protected:
    // The mode's rules on "Rules", built and initialised as the scene's, and with startRun a
    // GameStart and an InGame.
    template <class Rules>
    Rules& MakeModeRules(bool startRun = true) {
        auto* made = world.CreateGameObject("Rules")->template AddComponent<Rules>();
        made->SetPrefabList(registry);
        made->SetSpawnerPrefab(spawnerTemplate);
        made->SetCharacterSpeedCurve(engine::AnimationCurve::Constant(0.0f, 10000.0f, 10.0f));
        made->Initialize();
        if (startRun) {
            Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart);
            Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
            AdoptRunner(made->character());
        }
        return *made;
    }

    // The coins the save file holds, read back from the file as a restarted app would.
    std::string SavedCoins() {
        const auto* storage = world.FindObjectOfType<KxLib::Store::StoragePlayerPrefs>();
        if (!storage) return "no storage";
        const std::string key = storage->BuildCurrencyKey("virtualCoin", "Stock");
        FilePlayerPrefs::ResetFilePrefs();
        return FilePlayerPrefs::GetString(key, "none");
    }

    // One frame of `seconds` of game time.
    void LongFrame(double seconds) {
        engine::Time::SetMaximumDeltaTime(static_cast<float>(seconds) + 1.0f);
        world.Step(seconds);
    }
};

}  // namespace test
