/*
 * Exercises the results screen of an endless run, and the high-score screen that leads to it, from
 * opening to leaving. Run figures, remote switch, ad availability and play counts are set before
 * the screen opens, because they decide what it shows; buttons are then pressed and the world
 * stepped until the next screen, reward or popup appears. The tests also follow the coins into the
 * saved inventory and the preview runner through focus, pose and outfit. Screens and settings
 * carry over between the cases of a loop, so several loops clean up at their end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/customization/character_customization.h"
#include "character/sets/set_manager.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/widgets/gui_gradient.h"
#include "run/rules/highscore_checker.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/screen_calls.h"
#include "screens/results/gui_game_over_endless.h"
#include "screens/results/gui_high_score.h"
#include "screens/results/results_fixture.h"
#include "services/push/push_manager.h"
#include "services/social/tovo_facebook_manager.h"

namespace {

// Coins live in two places that must not be confused: the run's own count in the rules, which
// Open() sets before the screen reads it, and the player's stock in the inventory, which Coins()
// reads and a reward raises.
class GameOverEndless : public test::ResultsFixture {
protected:
    GUIGameOverEndless* Open(const float coins) {
        rules->SetCoinValue(coins);
        return OpenScreen<GUIGameOverEndless>(UI::ConstGUI::gameoverEndless);
    }
    // The offer is hidden once its clip has scaled it to nothing.
    static bool OfferHidden(const GUIGameOverEndless& screen) {
        return Child(screen, "Panel/DoubleCoins")->transform().localScale().x == 0.0f;
    }
    float Coins() const { return inventory->GetCurrencyStock(CurrencyType::virtualCoin); }
};

TEST_F(GameOverEndless, TheRunsDistanceIsShownTruncatedWhenTheScreenOpens) {
    // 1234.9 gives 1234 where rounding would give 1235. The distance has no thousands separator,
    // unlike the coin label, which shows 1,125.
    rules->SetDistanceValue(1234.9f);
    const GUIGameOverEndless* const screen = Open(10.0f);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Child(*screen, "Panel/Distance")->GetComponent<engine::ui::Text>()->text, "1234");
}

TEST_F(GameOverEndless, TheDoubleCoinsOfferShowsOnlyWithAVideoCoinsAndTheRemoteSwitch) {
    struct Case {
        bool video;
        float coins;
        const char* remote;
        bool hidden;
    };
    // The first row meets all three conditions and the others take one away at a time, so a
    // wrongly shown offer points at the condition that was ignored.
    const Case cases[] = {
        {true, 80.0f, "1", false},
        {false, 80.0f, "1", true},
        {true, 0.0f, "1", true},
        {true, 80.0f, "0", true},
    };
    for (const Case& c : cases) {
        screens.adLayer().SetFill({.rewarded = c.video});
        SetRemote({{"rewarded_ad_multiplier_available", c.remote}});
        const GUIGameOverEndless* const screen = Open(c.coins);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(OfferHidden(*screen), c.hidden) << c.video << " " << c.coins << " " << c.remote;
        EXPECT_EQ(Label(*screen, "Panel/Coins/Quantity"), std::to_string(static_cast<int>(c.coins)));
    }
}

TEST_F(GameOverEndless, AWatchedVideoCountsTheCoinsUpToDoubleAndPaysTheSecondHalf) {
    struct Case {
        float coins;
        std::vector<std::string> shown;  // the label in the frame of the reward and each frame of 1/8 s after
    };
    // The second half is counted up in equal steps: 80 coins in four steps of 20, half a second,
    // and 1000 coins in eight steps of 125, one second. The repeated last entry checks that the
    // count stops at double.
    const Case cases[] = {
        {80.0f, {"100", "120", "140", "160", "160"}},
        {1000.0f, {"1,125", "1,250", "1,375", "1,500", "1,625", "1,750", "1,875", "2,000", "2,000"}},
    };
    for (const Case& c : cases) {
        GUIGameOverEndless* const screen = Open(c.coins);
        ASSERT_NE(screen, nullptr);
        const float before = Coins();
        std::vector<std::string> rewards;
        const auto rewarded = Callback<std::string, UI::GUIBase*>::Bind(
            this, [&rewards, screen](const std::string& result, UI::GUIBase* from) {
                rewards.push_back(result + (from == screen ? " from the results" : " elsewhere"));
            });
        Messenger::AddListener(TovoEvent::AdsEvents::RewardedAd, rewarded);
        Press(*screen, "Panel/DoubleCoins");
        Press(*screen, "Panel/DoubleCoins");
        ASSERT_TRUE(StepUntil([&] { return !rewards.empty(); }, 8)) << c.coins;
        Messenger::RemoveListener(TovoEvent::AdsEvents::RewardedAd, rewarded);
        EXPECT_EQ(rewards, std::vector<std::string>{"Received from the results"}) << "the second tap had no input";
        // The stock rises by the run's coins once, 80 for a run of 80, and does so in full at once
        // while the label is still at 100.
        EXPECT_FLOAT_EQ(Coins() - before, c.coins);
        EXPECT_TRUE(screen->inputActive());
        // A kill right after the video: the reloaded inventory still holds the second half.
        FilePlayerPrefs::ResetFilePrefs();
        inventory->Load();
        EXPECT_FLOAT_EQ(Coins() - before, c.coins);
        // Read before any further step, so the first entry belongs to the frame of the reward and
        // already shows one step of the count.
        std::vector<std::string> shown{Label(*screen, "Panel/Coins/Quantity")};
        while (shown.size() < c.shown.size()) {
            Steps(1);
            shown.push_back(Label(*screen, "Panel/Coins/Quantity"));
        }
        EXPECT_EQ(shown, c.shown) << c.coins;
        EXPECT_TRUE(OfferHidden(*screen)) << "hidden with its transition";
    }
}

TEST_F(GameOverEndless, AnUnfinishedVideoOpensTheGenericPopupAndTheOfferStaysOnlyWhileAVideoIsAvailable) {
    for (const bool videoLeft : {true, false}) {
        screens.adLayer().SetFill({.rewarded = true});
        screens.adLayer().SetRewardedOutcome({std::nullopt, false});
        GUIGameOverEndless* const screen = Open(80.0f);
        ASSERT_NE(screen, nullptr);
        const float before = Coins();
        screen->DoubleCoinsButtonOnClick();
        // Availability is changed after the click: a video has to be there for the click to start
        // it, and what decides whether the offer stays is whether another is available once this
        // one has ended unfinished.
        screens.adLayer().SetFill({.rewarded = videoLeft});
        ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::popupGeneric; }, 8)) << videoLeft;
        ExpectCancelWatchAdsPopup();
        Steps(1);
        EXPECT_EQ(OfferHidden(*screen), !videoLeft) << videoLeft;
        EXPECT_FLOAT_EQ(Coins(), before) << "nothing paid";
        screens.manager().BackUI();
        Steps(kSettleFrames + 2);
    }
}

TEST_F(GameOverEndless, OpeningShowsTheDailyGiftFirstThenADuePushAndOtherwiseNothing) {
    world.CreateGameObject("Push")->AddComponent<PushManager>();
    Steps(1);
    struct Case {
        int playCount;
        bool pushDue;
        int top;
    };
    // A play count of 1 brings the daily gift, and it wins although a push is due as well; with a
    // count of 0 the push gets its turn.
    const Case cases[] = {
        {1, true, UI::ConstGUI::dailyGift},
        {0, true, UI::ConstGUI::push},
        {0, false, UI::ConstGUI::gameoverEndless},
    };
    for (const Case& c : cases) {
        Configuration::SetPlayCount(c.playCount);
        Configuration::SetMissionsWinCount(c.pushDue ? 6 : 0);
        rules->SetCoinValue(80.0f);
        // Called directly, without the typed helper, because the screen on top afterwards may be
        // the gift or the push and is the result being tested.
        screens.manager().ReplaceUI(UI::ConstGUI::gameoverEndless);
        Steps(16);
        EXPECT_EQ(screens.top(), c.top) << c.playCount << " " << c.pushDue;
        screens.manager().DestroyAllGUIs();
        // A shown push may leave its time under this key; dropping it keeps that from deciding the
        // next case.
        FilePlayerPrefs::DeleteKey("Push_last_time");
        Steps(kSettleFrames);
    }
}

TEST_F(GameOverEndless, HomeAndRestartPassTheLoseHookAndOpenTheLoadingScreenOnce) {
    struct Case {
        const char* button;
        int gui;
        bool replaceBefore;
        bool resultsDestroyed;
    };
    // Home asks the loading screen to replace before the scene change and leaves the results in
    // place; Restart carries no such extra and the results are gone.
    const Case cases[] = {
        {"Panel/Home", UI::ConstGUI::mainMenu, true, false},
        {"Panel/Restart", UI::ConstGUI::ingameEndless, false, true},
    };
    for (const Case& c : cases) {
        // Starting in mission mode gives the later check for Endless its meaning, since the
        // restart itself has to switch the mode.
        Configuration::SetCurrentGameMode(GameMode::Mission);
        const GUIGameOverEndless* const screen = Open(80.0f);
        ASSERT_NE(screen, nullptr);
        Press(*screen, c.button);
        Press(*screen, c.button);
        ASSERT_TRUE(StepUntil([&] { return LoadingExtras() != nullptr; }, 8)) << c.button;
        Steps(kSettleFrames);
        EXPECT_EQ(LoadingScreensOpen(), 1) << "input went off at the first tap";
        const UI::Extras extras = LoadingExtras();
        EXPECT_EQ(*extras->at("gui").As<int>(), c.gui) << c.button;
        EXPECT_EQ(extras->contains("isReplaceBeforeChangeScene"), c.replaceBefore) << c.button;
        if (c.replaceBefore) {
            EXPECT_EQ(*extras->at("sceneName").As<std::string>(), "Home");
        } else {
            EXPECT_EQ(Configuration::currentGameMode(), GameMode::Endless) << "a restart plays endless again";
        }
        EXPECT_EQ(screens.manager().Contains(UI::ConstGUI::gameoverEndless), !c.resultsDestroyed) << c.button;
        // The results survive the Home case, so the screens are removed by hand; children of the
        // manager without a GUIBase are left alone.
        for (engine::Transform* const child : screens.manager().transform().children()) {
            if (child->gameObject().GetComponent<UI::GUIBase>()) world.Destroy(&child->gameObject());
        }
        Steps(1);
    }
}

TEST_F(GameOverEndless, TheRunnerStandsStillOnTheStandOnlyWhileTheScreenHasFocus) {
    AddRunnerTemplates();
    GUIGameOverEndless* const screen = Open(80.0f);
    ASSERT_NE(screen, nullptr);
    const ZorvikCharacter* const runner = screen->previewCharacter();
    ASSERT_NE(runner, nullptr);
    // Three things keep the preview from moving by itself: the character and its motor are
    // disabled, and a kinematic body isn't moved by physics forces.
    EXPECT_FALSE(runner->enabled());
    ASSERT_NE(runner->motor(), nullptr);
    EXPECT_FALSE(runner->motor()->enabled());
    const auto* const body = runner->gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    const glm::vec3 stand = Child(*screen, "Stand")->transform().position();
    EXPECT_EQ(runner->transform().position(), stand);

    // Losing focus removes the runner, so the pointer taken above must not be used from here on
    // and the screen is asked again. Focus() makes a new one without waiting for a frame, but its
    // position can't be relied on until a step has put it on the stand.
    screen->LostFocus();
    Steps(1);
    EXPECT_EQ(screen->previewCharacter(), nullptr);
    screen->Focus();
    ASSERT_NE(screen->previewCharacter(), nullptr) << "made again with the focus";
    EXPECT_EQ(screen->previewCharacter()->transform().position(), glm::vec3(1000.0f, 0.0f, 0.0f))
        << "far away until the next frame";
    Steps(1);
    EXPECT_EQ(screen->previewCharacter()->transform().position(), stand);
}

TEST_F(GameOverEndless, TheRunnerIsSadOnTheResultsProudOnTheHighScoreAndCheersForADoubledReward) {
    AddRunnerTemplates();
    // The rig's "gameOver" pose: 2 sad, 1 record, 0 none.
    struct Case {
        int screen;
        bool newBest;
        int pose;
    };
    // The results show the sad pose for an ordinary run and none for a new best; the record pose
    // appears on the high-score screen.
    const Case cases[] = {
        {UI::ConstGUI::gameoverEndless, false, 2},
        {UI::ConstGUI::gameoverEndless, true, 0},
        {UI::ConstGUI::highScore, true, 1},
    };
    for (const Case& c : cases) {
        // The checker must have its distance before the screen opens. The object is made in every
        // case so that it can be destroyed the same way, and without a checker on it the run
        // counts as no record.
        engine::GameObject* const best = world.CreateGameObject("Best");
        if (c.newBest) best->AddComponent<ZK::Endless::HighscoreChecker>()->OnRunnedDistanceUpdated(100.0f);
        ASSERT_NE(OpenScreen<UI::GUIBase>(c.screen), nullptr) << c.screen;
        // Top gives null when the top screen has another type, so one of the two pointers is set
        // and supplies the runner.
        const auto* const endless = screens.Top<GUIGameOverEndless>();
        const auto* const record = screens.Top<GUIHighScore>();
        if (endless) {
            EXPECT_EQ(endless->isHighScore(), c.newBest);
        }
        const ZorvikCharacter* const runner = endless ? endless->previewCharacter() : record->previewCharacter();
        ASSERT_NE(runner, nullptr) << c.screen;
        EXPECT_EQ(runner->armature()->animator()->GetInteger("gameOver"), c.pose) << c.screen << " " << c.newBest;
        world.DestroyImmediate(best);
    }
    GUIGameOverEndless* const screen = Open(80.0f);
    ASSERT_NE(screen, nullptr);
    // Called directly, this skips the ad layer; the animator flag is up at once, before any step.
    screen->CallBackReward(true);
    EXPECT_TRUE(screen->previewCharacter()->armature()->animator()->GetBool("doubleRewardStart"));
    screen->CloseGUI();
    Steps(1);
    EXPECT_EQ(screen->previewCharacter(), nullptr) << "gone with the screen";
}

TEST_F(GameOverEndless, ATrialRunShowsTheTriedRunnerWearingTheTriedSet) {
    AddRunnerTemplates();
    const ZK::SetManager* const sets = world.CreateGameObject("Sets")->AddComponent<ZK::SetManager>();
    const CharacterCustomizationSet set = CharacterCustomizationSet::Ninja;
    const CharacterType tried = CharacterType::Daruru;
    // The tried runner has to differ from the selected one and the set has to have parts, or the
    // test could pass without any trial.
    ASSERT_NE(tried, ScreenCalls::SelectedCharacter());
    ASSERT_FALSE(sets->GetCharacterCustomizationString(set).empty());
    // Both choices are made before the rules are initialised, and the screen opens after that, so
    // the preview is built with the trial in place.
    sets->SetNextTrySet(set);
    sets->SetNextTryCharacter(tried);
    rules->Initialize();
    const GUIGameOverEndless* const screen = Open(80.0f);
    ASSERT_NE(screen, nullptr);
    const ZorvikCharacter* const runner = screen->previewCharacter();
    ASSERT_NE(runner, nullptr);
    // Every runner shares one template in the data: the set's parts are what tells them apart.
    EXPECT_NE(runner->customization()->customizationTemplate(), sets->GetCharacterCustomizationString(set));
    EXPECT_EQ(runner->customization()->currentPlayerCustomizationSettings(), sets->GetCharacterCustomizationString(set));
}

TEST_F(GameOverEndless, TheShareButtonsOpenTheirPopupPages) {
    world.CreateGameObject("Social")->AddComponent<ZK::Facebook::TovoFacebookManager>();
    struct Case {
        const char* name;
        void (*press)(GUIGameOverEndless&);
        int top;
        int page;                   // -1: no popup
        const char* descriptionId;  // null: none asked
    };
    const Case cases[] = {
        {"screenshot", [](GUIGameOverEndless& s) { s.ShareScreenshotOnClick(); }, UI::ConstGUI::shareScreenshot,
         UI::ConstGUI::shareScreen::shareEndless, nullptr},
        {"shared", [](GUIGameOverEndless& s) { s.ShowGUIShareFacebookSuccess(); }, UI::ConstGUI::popupGeneric,
         UI::ConstGUI::PopupGeneric::acceptNoTitleFacebook, "shared_facebook_success_lbl"},
        {"not shared", [](GUIGameOverEndless& s) { s.ShowGUIShareFacebookFailed(); }, UI::ConstGUI::popupGeneric,
         UI::ConstGUI::PopupGeneric::acceptNoTitleFacebook, "shared_facebook_failed_lbl"},
        // The switched-off social network answers the login with false: nothing opens.
        {"signed out", [](GUIGameOverEndless& s) { s.ShareButtonOnClick(); }, UI::ConstGUI::gameoverEndless, -1, nullptr},
    };
    for (const Case& c : cases) {
        GUIGameOverEndless* const screen = Open(80.0f);
        ASSERT_NE(screen, nullptr) << c.name;
        c.press(*screen);
        // The wait isn't asserted, as the checks after it name the failing case. The signed-out
        // row can satisfy it at once, with the results on top from the start, so the settling
        // frames that follow give an unwanted popup time to appear.
        StepUntil([&] { return screens.top() == c.top && GUIGradient::instanceGradient() == nullptr; }, 16);
        Steps(kSettleFrames);
        EXPECT_EQ(screens.top(), c.top) << c.name;
        EXPECT_EQ(GUIGradient::instanceGradient(), nullptr) << c.name << ": the fade went on to its end";
        if (c.page >= 0) {
            EXPECT_EQ(screens.Top<UI::GUISubGUIBase>()->currentIndex(), c.page) << c.name;
        }
        if (c.descriptionId) {
            const UI::Extras extras = screens.TopPageExtras();
            ASSERT_NE(extras, nullptr) << c.name;
            EXPECT_EQ(*extras->at("descriptionId").As<std::string>(), c.descriptionId) << c.name;
        }
        screens.manager().DestroyAllGUIs();
        Steps(kSettleFrames);
    }
}

TEST_F(GameOverEndless, TheHighScoreScreenContinuesToTheResultsOfTheMode) {
    struct Case {
        GameMode mode;
        int next;
    };
    for (const Case c : {Case{GameMode::Endless, UI::ConstGUI::gameoverEndless},
                         Case{GameMode::Mission, UI::ConstGUI::gameoverMissions}}) {
        // The mode is set before the screen opens and picks the target: Endless leads to the
        // endless results, Mission to the missions results. The back key, not a button, moves the
        // screen on.
        Configuration::SetCurrentGameMode(c.mode);
        const GUIHighScore* const screen = OpenScreen<GUIHighScore>(UI::ConstGUI::highScore);
        ASSERT_NE(screen, nullptr);
        screens.topScreen()->OnCancel();
        ASSERT_TRUE(StepUntil([&] { return screens.top() == c.next; }, 16)) << static_cast<int>(c.mode);
    }
}

}  // namespace
