/*
 * Runs the mission result screen against a live level: a distance is broadcast to a copy of the
 * level, the screen is opened over that run, and the tests read back its buttons, texts, sounds
 * and the loading screen it leaves through. The fixture sets mission mode and creates the sound
 * manager before a test body starts. The level must exist and have its distance before the screen
 * opens, because the win or loss comes from that run. Tests that loop over cases remove the level
 * after each one, so the next case starts from its own run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_event.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "run/rules/levels/level.h"
#include "screens/results/gui_game_over_missions.h"
#include "screens/results/results_fixture.h"

namespace {

// A mission level run to a distance: the first level's stars are at 500, 1000 and 2000 metres.
class GameOverMissions : public test::ResultsFixture {
protected:
    GameOverMissions() {
        Configuration::SetCurrentGameMode(GameMode::Mission);
        sound = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Sound/SoundManager"))
                    ->GetComponent<ZK::SoundManager>();
        Steps(1);
    }
    // Puts a copy of the level template into the world, gives it one frame and then broadcasts the
    // distance, so the copy is already in the scene when the message goes out. A missing template
    // is reported with EXPECT and a null return, because gtest's ASSERT macros do not compile in a
    // function that returns a value. Looping callers destroy the returned level themselves.
    Level* RunLevel(const float metres) {
        const Level* const source = Level::Load("City1/Level1");
        EXPECT_NE(source, nullptr);
        if (!source) return nullptr;
        Level* const live = world.Instantiate(source->gameObject())->GetComponent<Level>();
        Steps(1);
        Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, metres);
        return live;
    }
    static std::vector<std::string> OneShots() {
        std::vector<std::string> clips;
        for (const engine::AudioEvent& event :
             engine::AudioSystem::Current().recorder().Find(engine::AudioEventKind::PlayOneShot)) {
            clips.push_back(event.clip);
        }
        return clips;
    }
    // The path must exist in the screen, since the result of Child is dereferenced directly.
    static bool Shown(const engine::Component& screen, const std::string& path) { return Child(screen, path)->activeSelf(); }

    ZK::SoundManager* sound = nullptr;
};

TEST_F(GameOverMissions, TheStarsDecideTheButtonsTheTitleAndTheSound) {
    struct Case {
        float metres;
        bool win;
        const char* title;
        std::vector<std::string> sounds;
    };
    // 250 m is short of the first star at 500, so the run is lost; 1000 m reaches the second star
    // and wins without a result sound; 2000 m reaches the third star and adds BuyComplete.
    const Case cases[] = {
        {250.0f, false, "guigameovermissions_levelfailedtitle_lbl", {"BuyNoCoins"}},
        {1000.0f, true, "guigameovermissions_levelcompletetitle_lbl", {}},
        {2000.0f, true, "guigameovermissions_levelcompletetitle_lbl", {"BuyComplete"}},
    };
    for (const Case& c : cases) {
        Level* const level = RunLevel(c.metres);
        ASSERT_NE(level, nullptr);
        GUIGameOverMissions* const screen = OpenScreen<GUIGameOverMissions>(UI::ConstGUI::gameoverMissions);
        ASSERT_NE(screen, nullptr);
        // Cleared after the screen has opened, so that only clips played during the next 24 frames
        // are compared, and none from the previous case.
        engine::AudioSystem::Current().recorder().Clear();
        Steps(24);
        EXPECT_EQ(screen->win(), c.win) << c.metres;
        EXPECT_EQ(Shown(*screen, "Panel/Continue"), c.win) << c.metres;
        EXPECT_EQ(Shown(*screen, "Panel/Share"), c.win) << c.metres;
        EXPECT_EQ(Shown(*screen, "Panel/ShareScreen"), c.win) << c.metres;
        EXPECT_EQ(Shown(*screen, "Panel/Home"), !c.win) << c.metres;
        EXPECT_EQ(Child(*screen, "Panel/Title")->GetComponent<StringTMSettings>()->stringId(), c.title);
        EXPECT_EQ(Child(*screen, "Panel/Description")->GetComponent<StringTMSettings>()->stringId(),
                  "global_" + level->objectiveDescription());
        std::vector<std::string> sounds;
        for (const std::string& clip : OneShots()) {
            // ButtonGeneric is left out, so the 1000 m case can expect an empty list even when
            // that clip was played.
            if (clip != "ButtonGeneric") sounds.push_back(clip);
        }
        EXPECT_EQ(sounds, c.sounds) << c.metres;
        world.DestroyImmediate(&level->gameObject());
    }
}

TEST_F(GameOverMissions, TheWaysOutPassTheAdHookOfTheResultAndLeaveForTheMapOrTheLevel) {
    struct Case {
        float metres;
        const char* button;
        int gui;
    };
    const Case cases[] = {
        {250.0f, "Panel/Home", UI::ConstGUI::levelsMenu},
        {1000.0f, "Panel/Continue", UI::ConstGUI::levelsMenu},
        {250.0f, "Panel/Restart", UI::ConstGUI::ingameMissions},
    };
    for (const Case& c : cases) {
        Level* const level = RunLevel(c.metres);
        const GUIGameOverMissions* const screen = OpenScreen<GUIGameOverMissions>(UI::ConstGUI::gameoverMissions);
        ASSERT_NE(screen, nullptr);
        // With the mode left at Mission, the Restart check below would pass even if the screen
        // never set it.
        Configuration::SetCurrentGameMode(GameMode::Endless);
        Press(*screen, c.button);
        ASSERT_TRUE(StepUntil([&] { return LoadingExtras() != nullptr; }, 8)) << c.button;
        Steps(kSettleFrames);
        EXPECT_EQ(*LoadingExtras()->at("gui").As<int>(), c.gui) << c.button;
        EXPECT_FALSE(screens.manager().Contains(UI::ConstGUI::gameoverMissions)) << "destroyed once the loading shows";
        // Home and Continue lead to the levels menu and must carry the isReplaceBeforeChangeScene
        // key; Restart leads to ingameMissions and must not.
        const bool restart = c.gui == UI::ConstGUI::ingameMissions;
        EXPECT_EQ(LoadingExtras()->contains("isReplaceBeforeChangeScene"), !restart) << c.button;
        if (restart) {
            EXPECT_EQ(Configuration::currentGameMode(), GameMode::Mission);
        }
        // LoadingExtras recognises a loading screen by the "gui" key in its extras, so one left
        // over from this case would end the next case's wait at once, with the wrong target.
        for (engine::Transform* const child : screens.manager().transform().children()) {
            if (child->gameObject().GetComponent<UI::GUIBase>()) world.Destroy(&child->gameObject());
        }
        world.DestroyImmediate(&level->gameObject());
        Steps(1);
        // Undoes the switch to Endless above, so that the next level runs in mission mode again.
        Configuration::SetCurrentGameMode(GameMode::Mission);
    }
}

TEST_F(GameOverMissions, PlayStartsTheGameAndASuccessfulShareHidesTheShareButton) {
    RunLevel(1000.0f);
    GUIGameOverMissions* const screen = OpenScreen<GUIGameOverMissions>(UI::ConstGUI::gameoverMissions);
    ASSERT_NE(screen, nullptr);
    int starts = 0;
    // Kept in a variable so that the same callback can be removed again; it captures a local
    // counter by reference and must not stay registered after the test.
    const auto started = Callback<>::Bind(this, [&starts] { ++starts; });
    Messenger::AddListener(TovoEvent::GameStateEvents::GameStart, started);
    screen->PlayButtonOnClick();
    Messenger::RemoveListener(TovoEvent::GameStateEvents::GameStart, started);
    EXPECT_EQ(starts, 1);
    // The failed share goes first, while the button is still visible; after the successful one, an
    // unchanged button would prove nothing.
    Messenger::Broadcast<bool>(TovoEvent::FacebookEvents::Share, false);
    EXPECT_TRUE(Shown(*screen, "Panel/Share"));
    Messenger::Broadcast<bool>(TovoEvent::FacebookEvents::Share, true);
    EXPECT_FALSE(Shown(*screen, "Panel/Share"));
    screen->ShareButtonOnClick();
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::facebook; }, 8));
    EXPECT_EQ(screens.Top<UI::GUISubGUIBase>()->currentIndex(), UI::ConstGUI::Facebook::shareFeed);
}

TEST_F(GameOverMissions, WithoutALevelTheRunCountsAsLostAndTheTextsStayAsLaidOut) {
    const engine::GameObject* const layout = world.resources().LoadTemplate("Prefabs/GUI/GUI_GameOverMissions");
    ASSERT_NE(layout, nullptr);
    // The expected id is read from the layout template instead of being written here, so the
    // comparison below shows that the screen left the title alone, whatever id the layout carries.
    const std::string laidOut = layout->transform().Find("Panel/Title")->gameObject().GetComponent<StringTMSettings>()->stringId();
    const GUIGameOverMissions* const screen = OpenScreen<GUIGameOverMissions>(UI::ConstGUI::gameoverMissions);
    ASSERT_NE(screen, nullptr);
    Steps(24);
    EXPECT_FALSE(screen->win());
    EXPECT_TRUE(Shown(*screen, "Panel/Home"));
    EXPECT_FALSE(Shown(*screen, "Panel/Continue"));
    const auto* const title = Child(*screen, "Panel/Title")->GetComponent<StringTMSettings>();
    EXPECT_EQ(title->stringId(), laidOut);
    EXPECT_TRUE(title->values().empty()) << "no level number to show";
}

}  // namespace
