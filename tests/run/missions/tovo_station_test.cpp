#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/missions/tovo_station.h"
#include "stations_world.h"
#include "support/file_write_counter.h"
#include "support/log_capture.h"

namespace {

using Prize = test::StationPrize;

class TovoStationTest : public test::StationsWorld {
protected:
    TovoStationTest() { StartInventory(); }

    TovoInventory& inventory() { return *TovoInventory::Instance(); }
    void Own(const std::string& id, const float stock = 1.0f) { inventory().FindProduct(id)->SetStock(stock); }

    // A prize id on a fresh instance of the station, the instance destroyed afterwards.
    std::string Shown(const std::string& id) {
        TovoStation* const station = TovoStation::Insantiate(id);
        EXPECT_NE(station, nullptr) << id;
        if (!station) return {};
        const TovoPrize* const prize = station->prize();
        const std::string shown = prize ? prize->storeId() : "<none>";
        world->Destroy(&station->gameObject());
        world->Step();
        return shown;
    }
    void SavePrizeIndex(const std::string& id, const int index) {
        FilePlayerPrefs::SetInt(Key("PrizeIndex", id), index);
        FilePlayerPrefs::Save();
    }
};

const std::vector<Prize> kFour = {{"virtualCoin", 500, 0.0f}, {"csmStartBoost", 3, 0.0f}, {"boardSoda", 1, 1.0f},
                                  {"boardTiki", 1, 0.0f}};

TEST_F(TovoStationTest, TheFirstOpeningDrawsByWeightAndSavesTheIndexThatLaterOpeningsKeep) {
    WriteStation("S1", kFour);
    TovoStation* const station = TovoStation::Insantiate("S1");
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->prizeIndex(), -1);
    ASSERT_NE(station->prize(), nullptr);
    EXPECT_EQ(station->prize()->storeId(), "boardSoda");
    EXPECT_EQ(station->prizeIndex(), 2);
    EXPECT_EQ(Saved(Key("PrizeIndex", "S1")), -99) << "the draw is written with the next save";
    station->SaveData();
    EXPECT_EQ(Saved(Key("PrizeIndex", "S1")), 2);

    // The weights no longer lead there, and the process starts again: the saved draw stays.
    WriteStation("S1", {{"virtualCoin", 500, 1.0f}, {"csmStartBoost", 3, 0.0f}, {"boardSoda", 1, 0.0f},
                        {"boardTiki", 1, 0.0f}});
    Restart();
    StartInventory();
    EXPECT_EQ(Shown("S1"), "boardSoda");
    EXPECT_EQ(Saved(Key("PrizeIndex", "S1")), 2);
}

TEST_F(TovoStationTest, AnInstanceKeepsTheFirstPrizeItChoseEvenWhenItIsOwnedMeanwhile) {
    WriteStation("S1", kFour);
    TovoStation* const station = TovoStation::Insantiate("S1");
    ASSERT_NE(station, nullptr);
    const TovoPrize* const first = station->prize();
    Own("boardSoda");
    EXPECT_EQ(station->prize(), first);
    EXPECT_EQ(station->prizeIndex(), 2);
}

TEST_F(TovoStationTest, APrizeThatCanNoLongerBeGivenIsReplacedByTheNextInListOrder) {
    const struct {
        const char* name;
        std::vector<Prize> prizes;
        std::vector<std::string> owned;
        int savedIndex;
        std::string shown;
        int indexAfter;
    } cases[] = {
        {"the saved prize can be given", kFour, {}, 2, "boardSoda", 2},
        {"an owned board gives way to the next prize", kFour, {"boardSoda"}, 2, "boardTiki", 3},
        {"the search wraps to the coins at the start", kFour, {"boardSoda", "boardTiki"}, 2, "virtualCoin", 0},
        {"a consumable below its maximum stock stays", kFour, {"csmStartBoost"}, 1, "csmStartBoost", 1},
        {"an id naming nothing is passed over", {{"nothing"}, {"premiumCoin", 5}}, {}, 0, "premiumCoin", 1},
        {"an index past a shorter list wraps into it", kFour, {}, 7, "boardTiki", 3},
        {"with nothing left to give the saved prize stays", {{"boardSoda"}, {"boardTiki"}},
         {"boardSoda", "boardTiki"}, 1, "boardTiki", 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string id = "R" + std::to_string(n++);
        WriteStation(id, c.prizes);
        SavePrizeIndex(id, c.savedIndex);
        for (const std::string& owned : c.owned) Own(owned);
        EXPECT_EQ(Shown(id), c.shown) << c.name;
        EXPECT_EQ(Saved(Key("PrizeIndex", id)), c.indexAfter) << c.name;
        for (const std::string& owned : c.owned) Own(owned, 0.0f);
    }
}

TEST_F(TovoStationTest, AFailedDrawOrAnEmptyListNeverReadsOutsideTheList) {
    WriteStation("Empty", {});
    TovoStation* const empty = TovoStation::Insantiate("Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->prize(), nullptr);
    EXPECT_EQ(empty->prizeIndex(), -1);
    EXPECT_FALSE(empty->Claim());
    EXPECT_FALSE(empty->claimed());

    // A global chance of 0 makes every draw fail: the search starts at the first prize.
    WriteStation("Never", {{"boardSoda"}, {"virtualCoin", 10}}, 0.0f);
    TovoStation* const never = TovoStation::Insantiate("Never");
    ASSERT_NE(never, nullptr);
    ASSERT_NE(never->prize(), nullptr);
    EXPECT_EQ(never->prize()->storeId(), "boardSoda");
    EXPECT_EQ(never->prizeIndex(), 0);
}

TEST_F(TovoStationTest, CheckPrizeAcceptsProductsBelowTheirMaximumStockAndCurrencies) {
    Own("csmStartBoost", 98.0f);
    Own("boardSoda");
    const struct {
        const char* id;
        bool givable;
    } cases[] = {{"virtualCoin", true}, {"premiumCoin", true},  {"csmStartBoost", true},
                 {"boardTiki", true},   {"boardSoda", false}, {"nothing", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(TovoStation::CheckPrize(c.id), c.givable) << c.id;
    Own("csmStartBoost", 99.0f);
    EXPECT_FALSE(TovoStation::CheckPrize("csmStartBoost")) << "at its maximum stock";
}

TEST_F(TovoStationTest, ClaimingACurrencyAddsItMarksTheStationClaimedAndFlushesTheStore) {
    WriteStation("Coins", {{"virtualCoin", 500}});
    TovoStation* const station = TovoStation::Insantiate("Coins");
    ASSERT_NE(station, nullptr);
    inventory().SetCurrencyStock(CurrencyType::virtualCoin, 20.0f);
    EXPECT_TRUE(station->Claim());
    EXPECT_EQ(inventory().GetCurrencyStock(CurrencyType::virtualCoin), 520.0f);
    EXPECT_TRUE(station->claimed());
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
    EXPECT_NE(prefs.SaveFileText().find(Key("Claimed", "Coins")), std::string::npos);
    EXPECT_EQ(Saved(Key("Claimed", "Coins")), 1);
}

TEST_F(TovoStationTest, ClaimingAProductGivesItsQuantityAndMarksTheStationClaimed) {
    WriteStation("Boost", {{"csmStartBoost", 3}});
    Own("csmStartBoost", 2.0f);
    TovoStation* const station = TovoStation::Insantiate("Boost");
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->Claim());
    EXPECT_EQ(inventory().FindProduct("csmStartBoost")->stock(), 5.0f);
    EXPECT_EQ(Saved(Key("Claimed", "Boost")), 1);
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
}

TEST_F(TovoStationTest, AProductThatCannotBeGivenStillMarksTheStationClaimedAndIsLogged) {
    WriteStation("Owned", {{"boardSoda"}});
    Own("boardSoda");
    TovoStation* const station = TovoStation::Insantiate("Owned");
    ASSERT_NE(station, nullptr);
    const test::LogCapture log;
    EXPECT_TRUE(station->Claim());
    EXPECT_EQ(inventory().FindProduct("boardSoda")->stock(), 1.0f) << "a board is owned once";
    EXPECT_TRUE(station->claimed());
    EXPECT_EQ(Saved(Key("Claimed", "Owned")), 1);
    EXPECT_TRUE(log.Contains("TovoStation Owned: the prize boardSoda could not be given"));
}

TEST_F(TovoStationTest, APrizeNamingNothingIsNotClaimed) {
    WriteStation("Nothing", {{"nothing", 4}});
    TovoStation* const station = TovoStation::Insantiate("Nothing");
    ASSERT_NE(station, nullptr);
    ASSERT_NE(station->prize(), nullptr);
    EXPECT_FALSE(station->Claim());
    EXPECT_FALSE(station->claimed());
    EXPECT_EQ(Saved(Key("Claimed", "Nothing")), -99) << "a refused claim writes nothing";
}

TEST_F(TovoStationTest, AClaimMadeThroughAnotherInstanceShowsWithoutLosingAPendingDraw) {
    WriteStation("S1", kFour);
    TovoStation* const map = TovoStation::Insantiate("S1");
    TovoStation* const screen = TovoStation::Insantiate("S1");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(map->prize(), nullptr);
    EXPECT_FALSE(map->claimed());
    screen->prize();
    EXPECT_TRUE(screen->Claim());
    EXPECT_TRUE(map->claimed());
    EXPECT_EQ(map->prizeIndex(), 2) << "reading the claim keeps the unsaved draw";
}

TEST_F(TovoStationTest, StateSurvivesARestartAndDestructionSavesPendingChanges) {
    WriteStation("S1", kFour);
    TovoStation* const station = TovoStation::Insantiate("S1");
    ASSERT_NE(station, nullptr);
    station->Unlock();
    station->prize();
    world->Destroy(&station->gameObject());
    world->Step();
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());

    Restart();
    StartInventory();
    TovoStation* const again = TovoStation::Insantiate("S1");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->unlocked());
    EXPECT_TRUE(again->activated()) << "an unlocked station activates when it is made";
    EXPECT_EQ(again->prizeIndex(), 2);
    EXPECT_FALSE(again->claimed());
}

TEST_F(TovoStationTest, AStationIsActivatedWhenMadeOnlyOnceUnlocked) {
    WriteStation("S1", kFour);
    test::FileWriteCounter writes(prefs.folder(), "data.dat");
    ASSERT_TRUE(writes.watching());
    TovoStation* const locked = TovoStation::Insantiate("S1");
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->activated());
    EXPECT_EQ(writes.Count(), 0) << "a locked station writes nothing when made";

    locked->Unlock();
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_EQ(Saved(Key("Unlocked", "S1")), 1);
    EXPECT_EQ(Saved(Key("Activated", "S1")), 0);
    locked->SaveData();
    EXPECT_EQ(writes.Count(), 1) << "nothing changed: the store is not written";

    TovoStation* const unlocked = TovoStation::Insantiate("S1");
    ASSERT_NE(unlocked, nullptr);
    EXPECT_TRUE(unlocked->activated());
    EXPECT_EQ(Saved(Key("Activated", "S1")), 1);
    EXPECT_EQ(writes.Count(), 2);
}

TEST_F(TovoStationTest, AFreshStationReadsTheDefaultsOfItsFourEntries) {
    WriteStation("S1", kFour);
    TovoStation* const station = TovoStation::Insantiate("S1");
    ASSERT_NE(station, nullptr);
    EXPECT_FALSE(station->unlocked());
    EXPECT_FALSE(station->claimed());
    EXPECT_FALSE(station->activated());
    EXPECT_EQ(station->prizeIndex(), -1);
    station->SaveData();
    for (const auto& [what, value] : {std::pair{"Unlocked", 0}, {"Claimed", 0}, {"PrizeIndex", -1}, {"Activated", 0}}) {
        EXPECT_EQ(Saved(Key(what, "S1")), value) << what;
    }
}

TEST_F(TovoStationTest, LoadAnswersTheTemplateItselfWithItsSavedState) {
    WriteStation("S1", kFour, 1.0f, CharacterCustomizationSet::Tusko);
    FilePlayerPrefs::SetInt(Key("Unlocked", "S1"), 1);
    TovoStation* const loaded = TovoStation::Load("S1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->gameObject().name(), "S1");
    EXPECT_FALSE(loaded->gameObject().activeInHierarchy());
    EXPECT_EQ(TovoStation::Load("S1"), loaded);
    EXPECT_TRUE(loaded->unlocked());
    EXPECT_FALSE(loaded->activated()) << "a template is not activated";
    ASSERT_NE(loaded->setPartPrize(), nullptr);
    EXPECT_EQ(loaded->setPartPrize()->tovoStationId(), "S1");

    TovoStation* const live = TovoStation::Insantiate("S1");
    ASSERT_NE(live, nullptr);
    EXPECT_NE(live, loaded);
    EXPECT_EQ(live->gameObject().name(), "S1(Clone)");
    EXPECT_EQ(live->tovoStationId(), "S1");
    EXPECT_EQ(live->tovoStationName(), "title_S1");
    EXPECT_EQ(live->prizes().elements().size(), 4u);
    EXPECT_EQ(live->prizes().GetElement(0)->transform().parent(), &live->transform()) << "the copy's own prizes";
}

TEST_F(TovoStationTest, StationIdsThatWouldLeaveTheDataFolderAreRefused) {
    WriteStation("S1", kFour);
    data.Write("Outside.json", R"({"name": "Outside", "components": [{"type": "TovoStation", "fields": {}}]})");
    data.Write("TovoStations/Plain.json", R"({"name": "Plain"})");
    const struct {
        const char* id;
        bool refused;
    } cases[] = {{"../Outside", true}, {"S1/../../Outside", true}, {"/etc/passwd", true}, {"..\\Outside", true},
                 {"", true},           {"./S1", true},             {"Missing", false},    {"Plain", false}};
    for (const auto& c : cases) {
        const test::LogCapture log;
        EXPECT_EQ(TovoStation::Insantiate(c.id), nullptr) << c.id;
        EXPECT_EQ(TovoStation::Load(c.id), nullptr) << c.id;
        EXPECT_EQ(log.Contains("TovoStation: refused station id"), c.refused) << c.id;
    }
    EXPECT_NE(TovoStation::Insantiate("S1"), nullptr);
}

}  // namespace
