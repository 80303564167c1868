/*
 * Opens the in-run screens of both game modes in a stepped world and checks how they answer
 * events. A typical test opens a screen, sends a Messenger broadcast or calls a button handler,
 * lets time pass with Steps or StepUntil, and then reads child objects, the screen stack or the
 * time scale. One step is worth 0.125 s, so the step counts stand for delays in seconds. Stock,
 * tutorial phase and game mode are set before the opening where they decide what the screen shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/products/tovo_consumable_product.h"
#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/text.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/i_pause_button.h"
#include "run/rules/levels/level.h"
#include "screens/run/screens_fixture.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/ingame/gui_in_game_missions.h"
#include "screens/friends/user_friend_controller.h"
#include "screens/ingame/objective_reminder_clock.h"
#include "screens/revive/gui_revive_endless.h"
#include "screens/revive/gui_revive_missions.h"

namespace {

using GameState = TovoEvent::GameStateEvents;

ZK::Facebook::TovoUserData Friend(const std::string& id, const int highScore) {
    ZK::Facebook::TovoUserData user(id);
    user.SetHighScore(highScore);
    return user;
}

class InGameScreen : public test::ScreensFixture {
protected:
    void SetBoosts(const float stock) {
        ZK::Store::TovoConsumableProduct* const boost = inventory->GetConsumableProduct(ConsumableType::StartBoost);
        // ASSERT_NE returns from this helper alone: the failure is recorded, but the calling test
        // carries on.
        ASSERT_NE(boost, nullptr);
        boost->SetStock(stock);
    }
    GUIInGameEndless* OpenEndless() { return OpenScreen<GUIInGameEndless>(UI::ConstGUI::ingameEndless); }
    static bool Shown(const engine::Component& screen, const std::string& path) { return Child(screen, path)->activeSelf(); }
};

TEST_F(InGameScreen, TheStartBoostShowsOnlyWithStockAndAfterTheTutorial) {
    struct Case {
        const char* name;
        float stock;
        int tutorialPhase;
        bool shown;
        bool tutorialInserted;
    };
    // Phase 5 is the finished tutorial; at 4 and -1 the overlay is inserted and the button stays
    // hidden despite the stock. A stock of 0.9 is less than one whole boost and counts as none.
    const Case cases[] = {
        {"stock, tutorial done", 2.0f, 5, true, false},
        {"no stock", 0.0f, 5, false, false},
        {"less than one", 0.9f, 5, false, false},
        {"tutorial at the board phase", 2.0f, 4, false, true},
        {"tutorial not begun", 2.0f, -1, false, true},
    };
    for (const Case& c : cases) {
        SetBoosts(c.stock);
        Configuration::SetLastCompletedBasicTutorialPhase(c.tutorialPhase);
        GUIInGameEndless* const screen = OpenEndless();
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_EQ(Shown(*screen, "StartBoostButton"), c.shown) << c.name;
        std::vector<UI::GUIBase*> inserted;
        screen->gameObject().GetComponentsInChildren(inserted);
        // The search finds the screen itself too, so a size above 1 means another GUIBase sits
        // inside it.
        EXPECT_EQ(inserted.size() > 1, c.tutorialInserted) << c.name << ": the tutorial overlay inside the screen";
    }
}

TEST_F(InGameScreen, TheStartBoostButtonOfEitherModeCountsTheOwnedBoostsTruncated) {
    Configuration::SetLastCompletedBasicTutorialPhase(5);
    for (const int id : {UI::ConstGUI::ingameEndless, UI::ConstGUI::ingameMissions}) {
        SetBoosts(2.7f);
        UI::GUIBase* const screen = OpenScreen<UI::GUIBase>(id);
        ASSERT_NE(screen, nullptr) << id;
        const engine::ui::Text* const count = Child(*screen, "StartBoostButton/Count")->GetComponent<engine::ui::Text>();
        ASSERT_NE(count, nullptr) << id;
        Steps(1);
        EXPECT_EQ(count->text, "2") << id;
        // Changed while the screen stays open, so a count read once at the opening would still say
        // 2.
        SetBoosts(5.0f);
        Steps(1);
        EXPECT_EQ(count->text, "5") << id << ": read again every frame";
    }
}

TEST_F(InGameScreen, ThePremiumPanelPopsOnAPremiumChangeAndSettlesTwoSecondsAfter) {
    const GUIInGameEndless* const screen = OpenEndless();
    ASSERT_NE(screen, nullptr);
    const engine::Transform& panel = Child(*screen, "PremiumPanel")->transform();
    ASSERT_FLOAT_EQ(panel.localScale().x, 1.0f);
    inventory->AddCurrencyStock(CurrencyType::virtualCoin, 10.0f);
    Steps(4);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f) << "coins are not premium coins";

    SetPremium(Premium() + 1.0f);
    // Two steps are 0.25 s, just past the clip. The next twelve bring the time to 1.75 s and ten
    // more to 3 s, which leaves room for the two-second wait and the hide clip.
    Steps(2);  // the 0.2 s show clip has ended
    EXPECT_NEAR(panel.localScale().x, 1.25f, 1e-3f);
    Steps(12);
    EXPECT_NEAR(panel.localScale().x, 1.25f, 1e-3f) << "still shown 1.75 s after the show";
    Steps(10);  // past 2 s after the show ended, plus the hide clip
    EXPECT_NEAR(panel.localScale().x, 1.0f, 1e-3f);
}

TEST_F(InGameScreen, TheGaugeEmptiesWithTheDistanceAndTheButtonGoesBeyondIt) {
    SetBoosts(1.0f);
    GUIInGameEndless* const screen = OpenEndless();
    ASSERT_NE(screen, nullptr);
    const engine::ui::Image* const gauge = Child(*screen, "StartBoostButton/Gauge")->GetComponent<engine::ui::Image>();
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 25.0f);
    // The gauge shows what is left of a range of 100: 1 - 25 / 100 = 0.75.
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.75f);
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 100.0f);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.0f);
    // At exactly 100 the gauge is empty but the button stays; it goes once the distance is
    // greater.
    EXPECT_TRUE(Shown(*screen, "StartBoostButton"));
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 100.5f);
    EXPECT_FALSE(Shown(*screen, "StartBoostButton"));
    // Shown again by hand: if the screen still listened, the update to 150 would hide the button
    // once more.
    Child(*screen, "StartBoostButton")->SetActive(true);
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 150.0f);
    EXPECT_TRUE(Shown(*screen, "StartBoostButton")) << "the handler unsubscribed";
}

TEST_F(InGameScreen, ThePauseButtonStopsTimeAndPushesThePauseScreenOfTheMode) {
    GUIInGameEndless* const screen = OpenEndless();
    ASSERT_NE(screen, nullptr);
    int paused = 0;
    // The lambda refers to a local counter, so the handler must be removed before the test ends.
    // It is kept in a variable so that the same handler can be passed to RemoveListener.
    const auto handler = Callback<>::Bind(this, [&paused] { ++paused; });
    Messenger::AddListener(GameState::GamePaused, handler);
    screen->PauseButtonOnClick();
    Messenger::RemoveListener(GameState::GamePaused, handler);
    EXPECT_EQ(paused, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::pauseEndless; }, 8));
    EXPECT_EQ(screens.manager().guiStack(), (std::vector<int>{UI::ConstGUI::ingameEndless, UI::ConstGUI::pauseEndless}));
}

TEST_F(InGameScreen, TheBackKeyAndTheAppPausePauseOnlyWhileThePauseButtonShowsAndNothingLoads) {
    struct Case {
        const char* name;
        bool buttonShown;
        bool loading;
        bool lost;
        int backPauses;
        int appPauses;
    };
    // After a loss the two ways differ: an application pause no longer pauses the run, while the
    // back key still does once input is on again.
    const Case cases[] = {
        {"running", true, false, false, 1, 1},
        {"button hidden by gameplay", false, false, false, 0, 0},
        {"a loading screen", true, true, false, 0, 0},
        {"after the loss", true, false, true, 1, 0},
    };
    for (const Case& c : cases) {
        GUIInGameEndless* const screen = OpenEndless();
        ASSERT_NE(screen, nullptr) << c.name;
        // Gameplay reaches the button through the world's pause-button service.
        IPauseButton* const service = world.services().Find<IPauseButton>();
        ASSERT_NE(service, nullptr);
        service->SetPauseButtonVisible(c.buttonShown);
        screens.manager().SetLoadingActive(c.loading);
        // The qualified name calls the version of GUIInGameOffline directly, passing by any
        // override further down.
        if (c.lost) screen->GUIInGameOffline::OnGameLose();
        int paused = 0;
        const auto handler = Callback<>::Bind(this, [&paused] { ++paused; });
        Messenger::AddListener(GameState::GamePaused, handler);
        world.SendApplicationPause(true);
        // Both kinds of pause land in one counter, so the application's share is noted before the
        // back key adds to it.
        const int appPauses = paused;
        // A loss switches input off; turning it on for each case lets the back key be judged by
        // its other conditions.
        screen->SetInputActive(true);
        screen->OnCancel();
        Messenger::RemoveListener(GameState::GamePaused, handler);
        // The loading flag and the time scale belong to the world around the screen and would
        // carry over into the next case, where a pause has left time at 0.
        screens.manager().SetLoadingActive(false);
        engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(appPauses, c.appPauses) << c.name;
        EXPECT_EQ(paused - appPauses, c.backPauses) << c.name;
    }
}

TEST_F(InGameScreen, ALossOpensTheReviveContainerOnTheModesPageAfterTheDelay) {
    GUIInGameEndless* const screen = OpenEndless();
    ASSERT_NE(screen, nullptr);
    Messenger::Broadcast<>(GameState::Lose);
    EXPECT_FALSE(screen->inputActive());
    EXPECT_TRUE(screen->isLose());
    // Six steps are 0.75 s, short of the 1 s delay; the eight allowed after that reach past it.
    Steps(6);
    EXPECT_EQ(screens.TopPage<GUIReviveEndless>(), nullptr) << "not before 1 s";
    ASSERT_TRUE(StepUntil([&] { return screens.TopPage<GUIReviveEndless>() != nullptr; }, 8));

    // The mode is switched before the next screen opens, so the same loss event now leads to the
    // missions page.
    Configuration::SetCurrentGameMode(GameMode::Mission);
    ASSERT_NE(OpenScreen<GUIInGameMissions>(UI::ConstGUI::ingameMissions), nullptr);
    Messenger::Broadcast<>(GameState::Lose);
    ASSERT_TRUE(StepUntil([&] { return screens.TopPage<GUIReviveMissions>() != nullptr; }, 16));
}

TEST_F(InGameScreen, TheHighScoreAnimationPlaysOncePerRun) {
    GUIInGameEndless* const screen = OpenEndless();
    ASSERT_NE(screen, nullptr);
    engine::Animation* const animation = Child(*screen, "HighScorePanel")->GetComponent<engine::Animation>();
    EXPECT_FALSE(animation->isPlaying());
    Messenger::Broadcast<float>(TovoEvent::EndlessGameModeEvents::HighScoreUpdated, 10.0f);
    EXPECT_TRUE(screen->isHighScore());
    EXPECT_TRUE(animation->isPlaying());
    // With the clip stopped, a replay would be visible: the second, higher score must not start it
    // again.
    animation->Stop();
    Messenger::Broadcast<float>(TovoEvent::EndlessGameModeEvents::HighScoreUpdated, 20.0f);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(InGameScreen, BothRunScreensCarryTheFriendIndicatorWhoseClipsShowTheMarkers) {
    for (const int id : {UI::ConstGUI::ingameEndless, UI::ConstGUI::ingameMissions}) {
        SCOPED_TRACE(id);
        const UI::GUIBase* const screen = OpenScreen<UI::GUIBase>(id);
        ASSERT_NE(screen, nullptr);
        auto* const friends = screen->gameObject().GetComponentInChildren<ZK::UI::UserFriendController>(true);
        ASSERT_NE(friends, nullptr);
        engine::GameObject* const toReach = Child(*screen, "FriendIndicator/FriendToReach");
        engine::GameObject* const reaching = Child(*screen, "FriendIndicator/FriendReaching");
        Steps(2);
        EXPECT_FALSE(toReach->activeSelf()) << "signed out: nothing shows";
        EXPECT_FALSE(reaching->activeSelf());

        friends->OnFriendsData({Friend("a", 500), Friend("b", 120)});
        // The nearer friend b is chosen although listed second: 120 - 20 = 100.
        friends->OnDistanceUpdated(20.0f);
        Steps(30);
        EXPECT_TRUE(toReach->activeSelf());
        EXPECT_EQ(Child(*screen, "FriendIndicator/FriendToReach/Distance")->GetComponent<engine::ui::MeshText>()->text, "100");

        friends->OnDistanceUpdated(130.0f);
        Steps(2);
        EXPECT_TRUE(reaching->activeSelf()) << "the reached friend";
        EXPECT_EQ(Child(*screen, "FriendIndicator/FriendReaching/Distance")->GetComponent<engine::ui::MeshText>()->text, "0");
        // Ninety steps are 11.25 s, enough for the reaching clip to end and swap the markers back.
        Steps(90);
        EXPECT_FALSE(reaching->activeSelf());
        EXPECT_TRUE(toReach->activeSelf()) << "back for the next friend";

        // This update chooses a, the next in line: 500 - 200 = 300.
        friends->OnDistanceUpdated(200.0f);
        EXPECT_EQ(Child(*screen, "FriendIndicator/FriendToReach/Distance")->GetComponent<engine::ui::MeshText>()->text, "300");
        // Passing 500 leaves nobody ahead, so the marker for the next friend goes as well and
        // stays hidden after the clip.
        friends->OnDistanceUpdated(600.0f);
        Steps(2);
        EXPECT_TRUE(reaching->activeSelf());
        EXPECT_FALSE(toReach->activeSelf());
        Steps(90);
        EXPECT_FALSE(reaching->activeSelf());
        EXPECT_FALSE(toReach->activeSelf()) << "every friend passed";
    }
}

TEST_F(InGameScreen, TheMissionObjectiveShowsForFourSecondsAndAgainAfterThePeriodWithoutProgress) {
    Configuration::SetCurrentGameMode(GameMode::Mission);
    GUIInGameMissions* const screen = OpenScreen<GUIInGameMissions>(UI::ConstGUI::ingameMissions);
    ASSERT_NE(screen, nullptr);
    engine::GameObject* const panel = Child(*screen, "ObjectivePanel");
    EXPECT_FALSE(panel->activeSelf()) << "no runner, so no distance below 25 to show it at start";
    EXPECT_FLOAT_EQ(screen->timeToShowObjective(), 75.0f);
    // A reference to the screen's live clock: writing to it below brings the 75 s period near its
    // end without stepping through it.
    ObjectiveReminderClock& clock = screen->reminder();
    EXPECT_GE(clock.seconds, 0.0f) << "the tutorial is finished: the reminder runs";

    clock.seconds = 74.0f;
    // Nine steps add 1.125 s, which crosses 75; the clock then starts again from near 0, hence the
    // check for less than 1.
    Steps(9);
    EXPECT_TRUE(panel->activeSelf()) << "the period has passed";
    EXPECT_LT(clock.seconds, 1.0f);
    // 31 steps are 3.875 s, just short of the four seconds, so the panel must still be there.
    Steps(31);
    EXPECT_TRUE(panel->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !panel->activeSelf(); }, 8)) << "hidden after 4 s and its out clip";

    clock.seconds = 70.0f;
    Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionProgressUpdated, nullptr);
    EXPECT_FLOAT_EQ(clock.seconds, 70.0f) << "no level";
    // The end of the run sets the clock to -1, below the range of a running reminder, which starts
    // at 0.
    Messenger::Broadcast<>(GameState::GameOver);
    EXPECT_FLOAT_EQ(clock.seconds, -1.0f);
}

TEST_F(InGameScreen, ACompletedMissionOpensTheResultsAfterTheDelay) {
    Configuration::SetCurrentGameMode(GameMode::Mission);
    GUIInGameMissions* const screen = OpenScreen<GUIInGameMissions>(UI::ConstGUI::ingameMissions);
    ASSERT_NE(screen, nullptr);
    Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionCompleted, nullptr);
    EXPECT_TRUE(screen->levelComplete());
    EXPECT_FLOAT_EQ(screen->reminder().seconds, -1.0f);
    // Seven steps are 0.875 s: the results must not be open yet, and have to come within the next
    // second.
    Steps(7);
    EXPECT_NE(screens.top(), UI::ConstGUI::gameoverMissions);
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::gameoverMissions; }, 8));
}

}  // namespace
