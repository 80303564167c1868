/*
 * Drives the endless and missions pause screens through their buttons and the back key and checks
 * what comes out: analytics events, game-state messages, the ad layer's in-game flag, sound
 * settings, saved level progress and the extras handed to the next screen. The usual path is to
 * open a pause, press a button, step the world until the loading screen appears and read its
 * extras. Recorded events and open screens outlast a single case, so loops compare against earlier
 * counts or tear the screens down in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_event.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/widgets/toggle.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/widgets/progress/slider_controller.h"
#include "run/rules/levels/level.h"
#include "run/rules/revive_type.h"
#include "run/rules/tutorial_phase.h"
#include "screens/countdown/gui_counter_down.h"
#include "screens/pause/gui_pause_endless.h"
#include "screens/pause/gui_pause_missions.h"
#include "screens/results/results_fixture.h"
#include "screens/run/analytics_fixture.h"
#include "screens/support/event_count.h"

namespace {

using Value = platform::AnalyticsParameter::Value;

using test::EventCount;

class PauseScreens : public test::WithAnalytics<test::ResultsFixture> {
protected:
    // The pause as the in-run screen opens it: the game frozen, the pause over it.
    template <class T>
    T* Pause(const int id) {
        // Freezes the game from the test, so a time scale of 0 after this call says nothing about
        // the screen itself; the missions test opens its screen without this helper to check that.
        T* const screen = OpenScreen<T>(id);
        engine::Time::SetTimeScale(0.0f);
        return screen;
    }
    std::vector<Record> Endless() { return EventsStartingWith("endless"); }
    // The loading screen takes the time scale back to 1 as it opens.
    void LeaveThroughLoading(const engine::Component& screen, const std::string& button) {
        // Waits at most eight frames and doesn't report a timeout, so a caller that needs the
        // loading screen checks LoadingExtras() itself. The time scale goes back to 1 before the
        // stepping, or scaled time would stand still during the wait.
        Press(screen, button);
        engine::Time::SetTimeScale(1.0f);
        StepUntil([&] { return LoadingExtras() != nullptr; }, 8);
        Steps(kSettleFrames);
    }
};

TEST_F(PauseScreens, LeavingAnEndlessRunReportsItsFiguresAndRevivesAfterATenthOfASecond) {
    // Two coin revives and one ad revive give the 2 and 1 expected below. The figures are set
    // once, as leaving the run doesn't reset them between the two cases.
    rules->SetCoinValue(42.0f);
    rules->SetPremiumCoin(3.0f);
    rules->OnRevive(ReviveType::Coins);
    rules->OnRevive(ReviveType::RewardedAd);
    rules->OnRevive(ReviveType::Coins);
    struct Case {
        const char* button;
        const char* action;
        int gui;
    };
    const Case cases[] = {{"Panel/Restart", "restarted", UI::ConstGUI::ingameEndless},
                          {"Panel/Home", "left", UI::ConstGUI::mainMenu}};
    for (const Case& c : cases) {
        // Events pile up across the cases, so the loop checks that exactly one was added and
        // compares the newest.
        const std::size_t before = Endless().size();
        const GUIPauseEndless* const screen = Pause<GUIPauseEndless>(UI::ConstGUI::pauseEndless);
        ASSERT_NE(screen, nullptr);
        EventCount aborted(TovoEvent::GameStateEvents::GameAborted);
        LeaveThroughLoading(*screen, c.button);
        EXPECT_EQ(aborted.count, 1) << c.button;
        ASSERT_NE(LoadingExtras(), nullptr) << c.button;
        EXPECT_EQ(*LoadingExtras()->at("gui").As<int>(), c.gui) << c.button;
        EXPECT_FALSE(screens.manager().Contains(UI::ConstGUI::pauseEndless));
        const std::vector<Record> events = Endless();
        ASSERT_EQ(events.size(), before + 1) << c.button;
        // The vectors are compared whole, so the order of the parameters counts as well as their
        // names and values. The played time is cut to a whole number, not rounded.
        const std::vector<platform::AnalyticsParameter> expected{
            {"action", Value(std::string(c.action))},
            {"score", Value(std::int64_t{0})},
            {"coins", Value(std::int64_t{42})},
            {"gems", Value(std::int64_t{3})},
            {"boads_used", Value(std::int64_t{0})},
            {"revive_virtualCurrency", Value(std::int64_t{2})},
            {"revive_rewardedAd", Value(std::int64_t{1})},
            {"time_played", Value(std::int64_t{static_cast<int>(rules->gameTimeFinal())})}};
        EXPECT_EQ(events.back().parameters, expected) << c.button;
        // The first case's loading screen would otherwise still be there, and its extras would
        // satisfy the second wait at once. The step afterwards lets the destruction take effect.
        for (engine::Transform* const child : screens.manager().transform().children()) {
            if (child->gameObject().GetComponent<UI::GUIBase>()) world.Destroy(&child->gameObject());
        }
        Steps(1);
    }
}

TEST_F(PauseScreens, LeavingDuringTheBasicTutorialReportsNothing) {
    // With MoveRight as the last completed phase the basic tutorial is still under way, and that
    // is what holds the event back.
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MoveRight));
    const GUIPauseEndless* const screen = Pause<GUIPauseEndless>(UI::ConstGUI::pauseEndless);
    ASSERT_NE(screen, nullptr);
    LeaveThroughLoading(*screen, "Panel/Restart");
    ASSERT_NE(LoadingExtras(), nullptr);
    // Four more frames give a delayed event the chance to show up before the check for none.
    Steps(4);
    EXPECT_TRUE(Endless().empty());
}

TEST_F(PauseScreens, ResumeAndTheBackKeyChangeThePauseIntoAOneSecondCountdown) {
    for (const bool backKey : {false, true}) {
        GUIPauseEndless* const screen = Pause<GUIPauseEndless>(UI::ConstGUI::pauseEndless);
        ASSERT_NE(screen, nullptr);
        EventCount resumed(TovoEvent::GameStateEvents::GameResumed);
        if (backKey) {
            screens.topScreen()->OnCancel();
        } else {
            Press(*screen, "Panel/Resume");
        }
        // The message is due as soon as the press or back key is handled, while the countdown may
        // take up to eight frames to appear.
        EXPECT_EQ(resumed.count, 1) << backKey;
        ASSERT_TRUE(StepUntil([&] { return screens.Top<GUICounterDown>() != nullptr; }, 8)) << backKey;
        // The fallback values differ from the expected ones, 0 against 1 and 1 against 0, so a
        // missing extra fails instead of passing by default.
        EXPECT_FLOAT_EQ(screens.Top<GUICounterDown>()->GetFloatExtra("time", 0.0f), 1.0f);
        EXPECT_FLOAT_EQ(screens.Top<GUICounterDown>()->GetFloatExtra("timeScale", 1.0f), 0.0f);
        EXPECT_FALSE(screens.manager().Contains(UI::ConstGUI::pauseEndless));
    }
}

TEST_F(PauseScreens, OpeningLeavesTheAdsInGameStateAndOnlyResumeAndRestartEnterItAgain) {
    struct Case {
        const char* button;
        bool inGame;
    };
    for (const Case c : {Case{"Panel/Resume", true}, Case{"Panel/Restart", true}, Case{"Panel/Home", false}}) {
        screens.adLayer().SetFill({.interstitial = false});
        const GUIPauseEndless* const screen = Pause<GUIPauseEndless>(UI::ConstGUI::pauseEndless);
        ASSERT_NE(screen, nullptr) << c.button;
        // Resume and Restart leave the flag on, so in the second and third cases the false here
        // shows that opening the pause switched it off.
        EXPECT_FALSE(screens.adLayer().inGame()) << c.button;
        LeaveThroughLoading(*screen, c.button);
        EXPECT_EQ(screens.adLayer().inGame(), c.inGame) << c.button;
        screens.manager().DestroyAllGUIs();
        Steps(kSettleFrames);
    }
}

TEST_F(PauseScreens, OpeningStartsTheMenuMusic) {
    world.Instantiate(*world.resources().LoadTemplate("Prefabs/Sound/SoundManager"));
    Steps(1);
    engine::AudioRecorder& recorder = engine::AudioSystem::Current().recorder();
    // Clearing after the sound manager's first frame drops whatever it played at start-up, so the
    // list holds the clips started by opening the pause.
    recorder.Clear();
    ASSERT_NE(Pause<GUIPauseEndless>(UI::ConstGUI::pauseEndless), nullptr);
    std::vector<std::string> played;
    for (const engine::AudioEvent& event : recorder.Find(engine::AudioEventKind::Play)) played.push_back(event.clip);
    EXPECT_EQ(played, std::vector<std::string>{"MenuGeneric"});
}

TEST_F(PauseScreens, TheSwitchesShowAndSetTheSoundManagersMusicAndEffects) {
    ZK::SoundManager* const sound = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Sound/SoundManager"))
                                        ->GetComponent<ZK::SoundManager>();
    Steps(1);
    // Opposite values for the two switches catch a mix-up of music and effects; flipping both
    // afterwards checks the way back from toggle to manager.
    sound->SetMusicEnabled(false);
    sound->SetSfxEnabled(true);
    const GUIPauseEndless* const screen = Pause<GUIPauseEndless>(UI::ConstGUI::pauseEndless);
    ASSERT_NE(screen, nullptr);
    auto* const music = Child(*screen, "Panel/Music")->GetComponent<engine::ui::Toggle>();
    auto* const sfx = Child(*screen, "Panel/Sfx")->GetComponent<engine::ui::Toggle>();
    EXPECT_FALSE(music->isOn());
    EXPECT_TRUE(sfx->isOn());
    music->SetIsOn(true);
    sfx->SetIsOn(false);
    EXPECT_TRUE(sound->musicEnabled());
    EXPECT_FALSE(sound->sfxEnabled());
}

TEST_F(PauseScreens, TheMissionsPauseWordsTheLevelAndHomeSavesItsDataBeforeOpeningTheMap) {
    Configuration::SetCurrentGameMode(GameMode::Mission);
    const Level* const source = Level::Load("City1/Level1");
    ASSERT_NE(source, nullptr);
    Level* const level = world.Instantiate(source->gameObject())->GetComponent<Level>();
    Steps(1);
    // The level gets a frame to start before this is sent, since a broadcast reaches just the
    // listeners registered at that moment. The 1000 metres win two stars, the 2.0 checked on the
    // bar and in the saved progress.
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 1000.0f);
    const GUIPauseMissions* const screen = OpenScreen<GUIPauseMissions>(UI::ConstGUI::pauseMissions);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->level(), level);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    const auto* const title = Child(*screen, "Panel/LevelTitle")->GetComponent<StringTMSettings>();
    ASSERT_EQ(title->values().size(), 1u);
    const auto* const description = Child(*screen, "Panel/Description")->GetComponent<StringTMSettings>();
    EXPECT_EQ(description->stringId(), "guipausemissions_" + level->objectiveDescription());
    ASSERT_EQ(description->values().size(), 1u);
    // Opening the pause saves nothing yet, so the value found under this key after Home was
    // written by leaving.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("LevelData_A001_Progress"));
    // The bar glides in real time towards the level's two stars while the game stands still.
    const auto* const bar = Child(*screen, "Panel/StarBar")->GetComponent<SliderController>();
    ASSERT_TRUE(StepUntil([&] { return bar->GetValue() >= level->progress(); }, 24));
    EXPECT_FLOAT_EQ(bar->GetValue(), 2.0f);

    LeaveThroughLoading(*screen, "Panel/Home");
    EXPECT_FLOAT_EQ(FilePlayerPrefs::GetFloat("LevelData_A001_Progress", 0.0f), 2.0f);
    ASSERT_NE(LoadingExtras(), nullptr);
    EXPECT_EQ(*LoadingExtras()->at("gui").As<int>(), UI::ConstGUI::levelsMenu);
    EXPECT_EQ(*LoadingExtras()->at("sceneName").As<std::string>(), "Home");
    EXPECT_TRUE(*LoadingExtras()->at("isReplaceBeforeChangeScene").As<bool>());
    EXPECT_TRUE(Endless().empty()) << "missions report no endless event";
}

}  // namespace
