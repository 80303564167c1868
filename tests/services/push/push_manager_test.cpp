/*
 * Drives PushManager through a world with economy, offers and screens, and checks when a pop-up is
 * due, which one opens and what is remembered. Settings come from remote values, while the
 * position, the order and the time of the last pop-up live in FilePlayerPrefs, so tests prepare
 * both before the manager starts. ShowPush asks IsTimeToPush first; PushLogic goes straight to the
 * rotation, which lets tests check it without meeting the play conditions. The result is read from
 * the open GUI and the stored keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/offers/offer_tovo_manager.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/gui_base.h"
#include "services/push/push_manager.h"
#include "services/push/push_texts.h"
#include "services/support/offers_screens_world.h"
#include "support/log_capture.h"

namespace {

using Clock = engine::Clock;

class PushManagerTest : public test::OffersScreensWorld {
protected:
    // Remote values are set before the manager is added, because it takes its settings from them
    // when it starts. The step afterwards lets that start finish, so the returned manager is ready
    // for use.
    PushManager& StartPush(std::map<std::string, std::string> remoteValues = {}) {
        if (!remoteValues.empty()) SetRemote(std::move(remoteValues));
        StartEconomyAndScreens();
        PushManager* const manager = AddComponent<PushManager>("Push");
        world.Step();
        return *manager;
    }

    // Six wins is the lowest count that passes on its own; the table in
    // PlayConditionsComeBeforeTheStoredTime has 5 failing and 6 passing.
    static void MeetPlayConditions() { Configuration::SetMissionsWinCount(6); }

    // The page index of the open offer pop-up, or -1.
    int OpenPage() const {
        // Pop-up pages sit inside the container with GUI id 31. Another current screen, or one
        // that is not a GUISubGUIBase, gives -1, so a real page index is never confused with no
        // pop-up.
        if (guiManager->currentGUIId() != 31) return -1;
        const auto* const container = dynamic_cast<UI::GUISubGUIBase*>(guiManager->currentGUI());
        return container ? container->currentIndex() : -1;
    }
};

TEST_F(PushManagerTest, ReadsItsSettingsFromRemoteConfiguration) {
    const PushManager& manager = StartPush({{"push_frequency", "5"}, {"push_order", "coinspack; starterpack2"}});
    EXPECT_EQ(manager.pushFrequency(), 5);
    EXPECT_EQ(manager.pushOrderList(), (std::vector<PushType>{PushType::coinspack, PushType::starterpack2}));
    EXPECT_EQ(FilePlayerPrefs::GetString("Push_order", ""), "coinspack; starterpack2");
}

TEST_F(PushManagerTest, PlayConditionsComeBeforeTheStoredTime) {
    struct Case {
        int won, lost, endlessSeconds;
        bool expected;
    };
    // One condition is enough: 6 wins, 7 losses or 480 endless seconds. The second row stays one
    // below each limit at once (5, 6, 479) and must fail, so partial progress does not add up.
    const Case cases[] = {
        {0, 0, 0, false}, {5, 6, 479, false}, {6, 0, 0, true}, {0, 7, 0, true}, {0, 0, 480, true},
    };
    const PushManager& manager = StartPush();
    for (const Case& c : cases) {
        Configuration::SetMissionsWinCount(c.won);
        Configuration::SetMissionsLoseCount(c.lost);
        Configuration::SetEndlessSecondsCount(c.endlessSeconds);
        EXPECT_EQ(manager.IsTimeToPush(), c.expected) << c.won << " " << c.lost << " " << c.endlessSeconds;
    }
}

TEST_F(PushManagerTest, AfterAPopUpItIsNotTimeForTheConfiguredMinutes) {
    PushManager& manager = StartPush();
    MeetPlayConditions();
    ASSERT_TRUE(manager.IsTimeToPush());
    manager.ShowPush();
    ASSERT_EQ(OpenPage(), 0);
    EXPECT_EQ(FilePlayerPrefs::GetString("Push_last_time", ""), std::to_string(Clock::NowTicks()));
    // With the default settings the wait is 120 minutes: 119 are too few, and the one added below
    // reaches the limit exactly, which already counts.
    Advance(119 * Clock::kTicksPerMinute);
    EXPECT_FALSE(manager.IsTimeToPush());
    Advance(Clock::kTicksPerMinute);
    EXPECT_TRUE(manager.IsTimeToPush());
}

TEST_F(PushManagerTest, UnreadableLastTimeIsRepairedToNow) {
    // Stored before the start, so the start itself has to replace the text with the current ticks.
    FilePlayerPrefs::SetString("Push_last_time", "yesterday");
    const PushManager& manager = StartPush();
    EXPECT_EQ(FilePlayerPrefs::GetString("Push_last_time", ""), std::to_string(Clock::NowTicks()));
    // Here the bad value appears while the manager is running, so IsTimeToPush does the repair.
    // The first call answers true and writes the current time; the second finds zero minutes
    // elapsed and answers false.
    FilePlayerPrefs::SetString("Push_last_time", "12x");
    MeetPlayConditions();
    EXPECT_TRUE(manager.IsTimeToPush()) << "a repaired time counts as absent for this call";
    EXPECT_EQ(FilePlayerPrefs::GetString("Push_last_time", ""), std::to_string(Clock::NowTicks()));
    EXPECT_FALSE(manager.IsTimeToPush());
}

TEST_F(PushManagerTest, ShowPushWithoutTimeCallsNothing) {
    // No play condition is met here, so ShowPush stops before the rotation and drops the callback.
    // This differs from a rotation that finds nothing to show, which does call it once.
    PushManager& manager = StartPush();
    int closes = 0;
    manager.ShowPush([&closes] { ++closes; });
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(OpenPage(), -1);
}

TEST_F(PushManagerTest, RotationShowsTheNextShowableEntry) {
    struct Case {
        const char* name;
        int startIndex;
        bool starterOwned;
        bool starterFinished;
        bool coinOffer;
        int page;   // -1: nothing opened
        int index;  // "Push_index" afterwards
    };
    // The default order: starterpack1; coinspack; coinspack.
    const Case cases[] = {
        {"starter pack first", 0, false, false, true, 0, 1},
        {"owned starter pack gives way to the coin pack", 0, true, false, true, 2, 2},
        {"finished starter pack gives way too", 0, false, true, true, 2, 2},
        {"nothing showable: a full round", 0, false, true, false, -1, 0},
        {"from the middle", 1, false, false, true, 2, 2},
        {"wraps to the front", 2, true, false, true, 2, 0},
        {"wraps onto the starter pack", 2, false, false, false, 0, 1},
        {"position beyond a shorter order", 9, false, false, true, 0, 1},
    };
    StartEconomyAndScreens();
    for (const Case& c : cases) {
        // Clears the position, order and last time left by the previous case; the remote order and
        // the offers are then set up again for this one.
        FilePlayerPrefs::DeleteAll();
        SetRemote({{"offer_iap_order", c.coinOffer ? "coinspack2" : ""}});
        RestartOffers();
        inventory->FindProduct("starterpack1")->SetStock(c.starterOwned ? 1.0F : 0.0F);
        if (c.starterFinished) offers->AddHistoryOffer("starterpack1");
        PushManager& manager = *AddComponent<PushManager>("Push");
        world.Step();
        // Has to come after the step: a start whose stored order differs from the configured one
        // puts the index back to 0, and DeleteAll has just removed the stored order.
        FilePlayerPrefs::SetInt("Push_index", c.startIndex);
        const std::string lastTime = FilePlayerPrefs::GetString("Push_last_time", "none");
        int closes = 0;
        // The stored index moves to the entry after the one shown, modulo the length. Starting at
        // 0 with the starter pack owned, entry 1 is shown and 2 is stored; starting at 2 with a
        // coin pack available, 2 is shown and (2 + 1) % 3 = 0 is stored.
        manager.PushLogic([&closes] { ++closes; });
        world.StepFrames(2);
        EXPECT_EQ(OpenPage(), c.page) << c.name;
        EXPECT_EQ(FilePlayerPrefs::GetInt("Push_index", -9), c.index) << c.name;
        EXPECT_EQ(closes, c.page < 0 ? 1 : 0) << c.name;
        // The time changes only when a page opened, so a round with nothing to show does not start
        // a new wait.
        EXPECT_EQ(FilePlayerPrefs::GetString("Push_last_time", "none") != lastTime, c.page >= 0) << c.name;
        // Closes the pop-up and then removes the manager, so the next case sees no page or manager
        // of this one.
        guiManager->DestroyAllGUIs();
        world.StepFrames(2);
        world.DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(PushManagerTest, CoinPackPageGetsTheProductAndTheCloseCallback) {
    PushManager& manager = StartPush({{"offer_iap_order", "coinspack2"}, {"push_order", "coinspack"}});
    int closes = 0;
    manager.PushLogic([&closes] { ++closes; });
    auto* const container = dynamic_cast<UI::GUISubGUIBase*>(guiManager->currentGUI());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetIntExtra("index", -1), 2);
    // The product and the close callback are extras of the inner page, while the index is an extra
    // of the container.
    const UI::GUIBase* const page = container->GetSubGUI(2);
    ASSERT_NE(page, nullptr);
    const auto* const product =
        page->GetObjectExtra<ZK::Store::TovoPackCoinsProduct*>("product", nullptr);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->id(), "coinspack2");
    const UI::Action callback = page->GetObjectExtra<UI::Action>("callbackOnClose", nullptr);
    ASSERT_TRUE(callback);
    callback();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(offers->IsInitialized("coinspack2")) << "the page starts the offer, not the rotation";
}

TEST_F(PushManagerTest, ChangedOrderRestartsAtTheFront) {
    // This stored order differs from the default one, so the index saved for it has no meaning any
    // more. The start resets it and stores the new order text.
    FilePlayerPrefs::SetString("Push_order", "coinspack;starterpack1");
    FilePlayerPrefs::SetInt("Push_index", 1);
    StartPush();
    EXPECT_EQ(FilePlayerPrefs::GetInt("Push_index", -9), 0);
    EXPECT_EQ(FilePlayerPrefs::GetString("Push_order", ""), "starterpack1; coinspack; coinspack");
}

TEST_F(PushManagerTest, UnchangedOrderKeepsThePosition) {
    FilePlayerPrefs::SetString("Push_order", "starterpack1; coinspack; coinspack");
    FilePlayerPrefs::SetInt("Push_index", 2);
    StartPush();
    EXPECT_EQ(FilePlayerPrefs::GetInt("Push_index", -9), 2);
}

TEST_F(PushManagerTest, OrderPiecesThatNameNoKindAreSkippedWithALogLine) {
    const test::LogCapture log;
    // Pieces are trimmed and may be names or numbers: " 2 " becomes coinspack. Names are
    // case-sensitive, so Coinspack is rejected, while 7 is kept although no kind has that value.
    const PushManager& manager = StartPush({{"push_order", "starterpack2;nonsense; 2 ;Coinspack;7"}});
    EXPECT_EQ(manager.pushOrderList(),
              (std::vector<PushType>{PushType::starterpack2, PushType::coinspack, static_cast<PushType>(7)}));
    EXPECT_TRUE(log.Contains(std::string(PushTexts::kUnknownType) + "nonsense"));
    EXPECT_TRUE(log.Contains(std::string(PushTexts::kUnknownType) + "Coinspack"));
}

TEST_F(PushManagerTest, EntriesOfNoKindAreSkippedInTheRotation) {
    // The 7 stays in the list but opens nothing, so entry 1 is shown and (1 + 1) % 2 = 0 is
    // stored. A null callback is accepted.
    PushManager& manager = StartPush({{"push_order", "7;starterpack2"}});
    manager.PushLogic(nullptr);
    EXPECT_EQ(OpenPage(), 1);
    EXPECT_EQ(FilePlayerPrefs::GetInt("Push_index", -9), 0);
}

}  // namespace
