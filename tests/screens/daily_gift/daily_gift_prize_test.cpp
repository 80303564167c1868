/*
 * Checks the prize model of the daily gift from its text form to the payout. A prize set is read
 * from remote text when a cycle starts, kept in the file preferences while it runs and dropped
 * after the fifth day, so the tests write the stored day or texts first and then make a model,
 * which reads them as it wakes. The chosen board is stored too and must stay the same until it is
 * claimed. Several tests make a second model to stand for the next start of the game.
 */
#include "screens/daily_gift/daily_gift_prize.h"

#include <gtest/gtest.h>

#include <string>

#include "daily_gift_fixture.h"

namespace {

using ZK::UI::DailyGiftPrize;

class DailyGiftPrizeTest : public test::DailyGiftTest {};

// A day with coins, three products, an inactive board and an alternative of 6.
DailyGiftPrize::Prize SampleDay() {
    // Serializes as "1;2;3;4;0;6". The values differ from one another, so a field read into the
    // wrong place shows up.
    DailyGiftPrize::Prize prize;
    prize.currencyPrize = {{CurrencyType::virtualCoin, 1.0f}};
    prize.products = {{"csmBoard", 2.0f}, {"csmStartBoost", 3.0f}, {"csmPrizeTicket", 4.0f}};
    prize.boardRandom.prizeAlternative = {CurrencyType::virtualCoin, 6.0f};
    return prize;
}

TEST(DailyGiftPrizeText, OnlyExactlySixFieldsAreReadAndEmptyFieldsKeepTheTemplateValues) {
    struct Case {
        const char* text;
        const char* after;
    };
    // An empty or unreadable number keeps the old value, so "x" leaves the coins at 1. The flag is
    // on for "1" alone; "2", "on" and an empty field turn it off. The sixth field counts only when
    // the flag is on, so "2.5;0;0;0;0;7" keeps the 6.
    const Case cases[] = {
        {"10;20;30;40;1;50", "10;20;30;40;1;50"},
        {"10;20;30", "1;2;3;4;0;6"},
        {"10;20;30;40;1;50;60", "1;2;3;4;0;6"},
        {"", "1;2;3;4;0;6"},
        {";;;;;", "1;2;3;4;0;6"},
        {"10;;;;1;50", "10;2;3;4;1;50"},
        {"10;20;30;40;;50", "10;20;30;40;0;6"},
        {";;;;1;", "1;2;3;4;1;6"},
        {";;;;2;99", "1;2;3;4;0;6"},
        {"2.5;0;0;0;0;7", "2.5;0;0;0;0;6"},
        {"x;20;30;40;1;y", "1;20;30;40;1;6"},
        {"10;20;30;40;on;50", "10;20;30;40;0;6"},
        {"20000;1e6;0;0;1;20000", "20000;1000000;0;0;1;20000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new sample for each case, since Deserialize changes the set in place and leftovers
        // would pass for template values.
        DailyGiftPrize::Prize prize = SampleDay();
        prize.Deserialize(c.text);
        EXPECT_EQ(prize.Serialize(), c.after);
    }
}

TEST(DailyGiftPrizeText, AFlagOtherThanOneTurnsAnActiveBoardOff) {
    DailyGiftPrize::Prize prize = SampleDay();
    // SampleDay has the board off, so it is switched on first; otherwise the check below would
    // hold without the text being read.
    prize.boardRandom.active = true;
    prize.Deserialize("1;2;3;4;0;99");
    EXPECT_FALSE(prize.boardRandom.active);
    EXPECT_EQ(prize.boardRandom.prizeAlternative.quantity, 6.0f) << "the alternative is read only for an active board";
}

TEST(DailyGiftPrizeText, ADayWithFewerEntriesReadsWhatItHas) {
    DailyGiftPrize::Prize prize;
    // One product and no currency: the 5, 7 and 8 have no entry to go to and come back as 0, while
    // the 6, the flag and the alternative are kept.
    prize.products = {{"csmBoard", 0.0f}};
    prize.Deserialize("5;6;7;8;1;9");
    EXPECT_EQ(prize.Serialize(), "0;6;0;0;1;9");
}

TEST_F(DailyGiftPrizeTest, AFreshCycleReadsTheRemoteTextsAndStoresThemInTheFile) {
    DailyGiftPrize* const model = MakeModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->currentDay(), 0);
    EXPECT_EQ(FilePlayerPrefs::GetString("prizes_saving_daily_gift", ""), kDefaultPrizes);
    EXPECT_NE(prefs.SaveFileText().find("prizes_saving_daily_gift"), std::string::npos) << "saved at once";
    // Without an argument GetPrize returns the current day, here day 0.
    const DailyGiftPrize::Prize& first = model->GetPrize();
    ASSERT_EQ(first.currencyPrize.size(), 1u);
    EXPECT_EQ(first.currencyPrize[0].currency, CurrencyType::virtualCoin);
    EXPECT_EQ(first.currencyPrize[0].quantity, 750.0f);
    const DailyGiftPrize::Prize* const fifth = model->GetPrize(4);
    ASSERT_NE(fifth, nullptr);
    EXPECT_TRUE(fifth->boardRandom.active);
    EXPECT_EQ(fifth->boardRandom.prizeAlternative.quantity, 20000.0f);
    // Days run from 0 to 4; an index outside gives null.
    EXPECT_EQ(model->GetPrize(5), nullptr);
    EXPECT_EQ(model->GetPrize(-1), nullptr);
}

TEST_F(DailyGiftPrizeTest, TheStoredSetsOfARunningCycleWinOverNewRemoteValues) {
    // Just two of the five days are stored, which also tests what the missing ones read as.
    FilePlayerPrefs::SetString("prizes_saving_daily_gift", "1;1;1;1;0;0|2;2;2;2;0;0");
    // Set before the model is made, so the new value is there to be read and has to be passed over
    // for the stored one.
    SetRemote({{"dailygift_data_day1", "9;9;9;9;0;0"}});
    DailyGiftPrize* const model = MakeModel();
    EXPECT_EQ(model->GetPrize(0)->Serialize(), "1;1;1;1;0;0");
    EXPECT_EQ(model->GetPrize(1)->Serialize(), "2;2;2;2;0;0");
    EXPECT_EQ(model->GetPrize(2)->Serialize(), "0;0;0;0;0;0") << "a missing part keeps the template's values";
    EXPECT_EQ(FilePlayerPrefs::GetString("prizes_saving_daily_gift", ""), "1;1;1;1;0;0|2;2;2;2;0;0");
}

TEST_F(DailyGiftPrizeTest, ARemoteTextWithThreeFieldsLeavesThatDayAtTheTemplate) {
    SetRemote({{"dailygift_data_day2", "100;2;3"}});
    DailyGiftPrize* const model = MakeModel();
    EXPECT_EQ(model->GetPrize(1)->Serialize(), "0;0;0;0;0;0");
    // The days after the malformed one are still read from their own texts.
    EXPECT_EQ(model->GetPrize(2)->Serialize(), "1000;5;0;3;0;0");
}

TEST_F(DailyGiftPrizeTest, SetNextDayStoresTheNextDayAndAfterTheFifthStartsANewCycle) {
    struct Case {
        int stored;
        int next;
        bool reset;
    };
    // Stored day 4 is the fifth day, so it wraps to 0 and clears the prizes. Stored day 7 is out
    // of range and reads as 0, so its next day is 1.
    for (const Case c : {Case{0, 1, false}, Case{1, 2, false}, Case{3, 4, false}, Case{4, 0, true}, Case{7, 1, false}}) {
        SCOPED_TRACE(c.stored);
        log.Clear();
        FilePlayerPrefs::SetInt("current_day_daily_gift", c.stored);
        DailyGiftPrize* const model = MakeModel();
        model->SetNextDay();
        EXPECT_EQ(FilePlayerPrefs::GetInt("current_day_daily_gift", -1), c.next);
        // The prize texts go away only when the cycle ends; without them the next model reads the
        // remote texts again.
        EXPECT_EQ(FilePlayerPrefs::HasKey("prizes_saving_daily_gift"), !c.reset);
        EXPECT_EQ(log.Contains("##### Reset Prizes #####"), c.reset);
        EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
        EXPECT_EQ(model->currentDay(), c.stored == 7 ? 0 : c.stored) << "the day in memory stays; 7 reads as 0";
        // The case for day 4 removes the texts, so they are put back for the next case to start
        // with a stored set.
        FilePlayerPrefs::SetString("prizes_saving_daily_gift", std::string(kDefaultPrizes));
    }
}

TEST_F(DailyGiftPrizeTest, AfterTheFifthDayTheNextCycleReadsTheRemoteTextsAgain) {
    FilePlayerPrefs::SetInt("current_day_daily_gift", 4);
    // Claiming on day 4 ends the cycle and drops the stored texts, which lets the remote value set
    // below take effect.
    MakeModel()->Claimed();
    SetRemote({{"dailygift_data_day1", "5000;1;1;1;0;0"}});
    DailyGiftPrize* const next = MakeModel();
    EXPECT_EQ(next->currentDay(), 0);
    EXPECT_EQ(next->GetPrize().currencyPrize[0].quantity, 5000.0f);
    // The first day's text is 14 characters long, so 15 take in the separator as well.
    EXPECT_EQ(FilePlayerPrefs::GetString("prizes_saving_daily_gift", "").substr(0, 15), "5000;1;1;1;0;0|");
}

TEST_F(DailyGiftPrizeTest, GivingPaysEveryPrizeOfTheDayAndSurvivesAKill) {
    FilePlayerPrefs::SetInt("current_day_daily_gift", 3);
    DailyGiftPrize* const model = MakeModel();
    const float coins = Coins();
    const float boards = Stock("csmBoard");
    const float boosts = Stock("csmStartBoost");
    // Puts the state before the claim into the file, so whatever the reload finds beyond it was
    // saved by Claimed itself.
    inventory->Save();
    model->Claimed();
    EXPECT_EQ(Coins(), coins + 2500.0f);
    EXPECT_EQ(Stock("csmBoard"), boards + 7.0f);
    EXPECT_EQ(Stock("csmStartBoost"), boosts + 2.0f);
    // A kill now: what is not in the file is lost. The reloaded inventory still holds the gift.
    FilePlayerPrefs::ResetFilePrefs();
    inventory->Load();
    EXPECT_EQ(Coins(), coins + 2500.0f);
    EXPECT_EQ(Stock("csmBoard"), boards + 7.0f);
    EXPECT_EQ(FilePlayerPrefs::GetInt("current_day_daily_gift", -1), 4);
}

TEST_F(DailyGiftPrizeTest, WithEveryBoardOwnedTheFifthDayGivesTheAlternative) {
    // An empty list leaves no board unowned, so there is nothing to draw.
    OwnBoardsExcept({});
    FilePlayerPrefs::SetInt("current_day_daily_gift", 4);
    DailyGiftPrize* const model = MakeModel();
    EXPECT_FALSE(DailyGiftPrize::Prize::IsBoardAvailable());
    model->GetPrize().Init(world->random());
    EXPECT_EQ(model->GetPrize().boardRandom.boardId, "");
    // No choice is stored when none was made, and Claimed pays the 20000 coins of the alternative
    // instead.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("boardid_dailygift"));
    const float coins = Coins();
    model->Claimed();
    EXPECT_EQ(Coins(), coins + 20000.0f);
}

TEST_F(DailyGiftPrizeTest, AnUnownedBoardIsChosenRememberedUntilClaimedAndGivenOnce) {
    OwnBoardsExcept({"boardTiki"});
    FilePlayerPrefs::SetInt("current_day_daily_gift", 4);
    DailyGiftPrize* const model = MakeModel();
    EXPECT_TRUE(DailyGiftPrize::Prize::IsBoardAvailable());
    model->GetPrize().Init(world->random());
    EXPECT_EQ(model->GetPrize().boardRandom.boardId, "boardTiki");
    EXPECT_EQ(FilePlayerPrefs::GetString("boardid_dailygift", ""), "boardTiki");

    // Another unowned board later does not change the choice while it is not claimed.
    OwnBoardsExcept({"boardSoda", "boardHover"});
    DailyGiftPrize* const again = MakeModel();
    again->GetPrize().Init(world->random());
    EXPECT_EQ(again->GetPrize().boardRandom.boardId, "boardTiki");

    const float coins = Coins();
    again->Claimed();
    // The stock was already 1 before the claim and must still be 1 after it, not 2.
    EXPECT_EQ(Stock("boardTiki"), 1.0f);
    EXPECT_EQ(Coins(), coins) << "no alternative with a board";
    // Forgotten once claimed, so the next cycle draws a new board.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("boardid_dailygift"));
}

TEST_F(DailyGiftPrizeTest, TheBoardIsDrawnAmongTheUnownedOnesOnly) {
    const std::vector<std::string> unowned = {"boardGummy", "boardTron", "boardCarpet"};
    OwnBoardsExcept(unowned);
    std::vector<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        // A stored choice would be taken again, and all 40 rounds would return the first board.
        FilePlayerPrefs::DeleteKey("boardid_dailygift");
        DailyGiftPrize::Prize prize;
        prize.boardRandom.active = true;
        prize.Init(world->random());
        EXPECT_NE(std::find(unowned.begin(), unowned.end(), prize.boardRandom.boardId), unowned.end());
        if (std::find(drawn.begin(), drawn.end(), prize.boardRandom.boardId) == drawn.end()) drawn.push_back(prize.boardRandom.boardId);
    }
    // All three must turn up. If each is equally likely, the chance that 40 draws miss one is
    // about 3 * (2/3)^40, less than one in a million.
    EXPECT_EQ(drawn.size(), unowned.size());
}

TEST_F(DailyGiftPrizeTest, AnInactiveBoardPrizeChoosesNothing) {
    // The sample has its board flag off, so Init must neither draw a board nor store an id,
    // although unowned boards may exist.
    DailyGiftPrize::Prize prize = SampleDay();
    prize.Init(world->random());
    EXPECT_EQ(prize.boardRandom.boardId, "");
    EXPECT_FALSE(FilePlayerPrefs::HasKey("boardid_dailygift"));
}

}  // namespace
