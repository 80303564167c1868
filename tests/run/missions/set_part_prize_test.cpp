#include <gtest/gtest.h>

#include <string>

#include "foundation/prefs/file_player_prefs.h"
#include "run/missions/set_part_prize.h"
#include "run/missions/tovo_station.h"
#include "stations_world.h"
#include "support/log_capture.h"

namespace {

using Set = CharacterCustomizationSet;
using Part = CustomizationPart;

class SetPartPrizeTest : public test::StationsWorld {
protected:
    SetPartPrizeTest() { StartInventory(); }

    static SetPartPrize Prize(const Set set, const Part part, const std::string& stationId = "S1") {
        SetPartPrize prize;
        prize.characterCustomSet = set;
        prize.customizationPart = part;
        prize.SetTovoStationId(stationId);
        return prize;
    }
};

TEST_F(SetPartPrizeTest, OnlyASetBetweenNoneAndMaxNamesAPartPrize) {
    const struct {
        Set set;
        bool contained;
    } cases[] = {{Set::None, false}, {Set::Tusko, true}, {Set::RobotWoman, true}, {Set::Max, false}};
    for (const auto& c : cases) {
        SetPartPrize prize = Prize(c.set, Part::H);
        EXPECT_EQ(prize.ContainSetPartPrize(), c.contained) << static_cast<int>(c.set);
        if (!c.contained) {
            EXPECT_EQ(prize.product(), nullptr) << static_cast<int>(c.set);
        }
    }
}

TEST_F(SetPartPrizeTest, TheProductIsTheSetsPartWhoseIdHoldsThePartsLetter) {
    const struct {
        Part part;
        const char* id;  // null: the set has no such part
        const char* log;
    } cases[] = {
        {Part::H, "H017", nullptr},
        {Part::B, "B017", nullptr},
        {Part::C, nullptr, "No hay producto cargado que sea del set Tusko __ parte del cuerpo C"},
        {Part::L, nullptr, "No hay producto cargado que sea del set Tusko __ parte del cuerpo L"},
    };
    for (const auto& c : cases) {
        const test::LogCapture log;
        SetPartPrize prize = Prize(Set::Tusko, c.part);
        const ZK::Store::TovoCharacterCustomizationPartProduct* const product = prize.product();
        if (c.id) {
            ASSERT_NE(product, nullptr) << c.id;
            EXPECT_EQ(product->id(), c.id);
            EXPECT_EQ(prize.product(), product) << "cached";
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_EQ(product, nullptr);
            EXPECT_TRUE(log.Contains(c.log)) << c.log;
        }
    }
}

TEST_F(SetPartPrizeTest, ClaimedGivesThePartOnceAndMarksOnlyThisStationWithoutFlushing) {
    SetPartPrize prize = Prize(Set::Tusko, Part::H, "S1");
    const SetPartPrize other = Prize(Set::Tusko, Part::H, "S2");
    EXPECT_FALSE(prize.isClaimed());
    prize.Claimed();
    EXPECT_TRUE(prize.isClaimed());
    EXPECT_FALSE(other.isClaimed());
    EXPECT_EQ(FilePlayerPrefs::GetInt("setpartprize_S1_claimed", 0), 1);
    EXPECT_TRUE(FilePlayerPrefs::HasUnsavedChanges()) << "the store is written at its next save";
    EXPECT_EQ(TovoInventory::Instance()->FindProduct("H017")->stock(), 1.0f);
    prize.Claimed();
    EXPECT_EQ(TovoInventory::Instance()->FindProduct("H017")->stock(), 1.0f) << "capped at its maximum stock";
}

TEST_F(SetPartPrizeTest, APrizeWithoutItsProductIsNotMarkedClaimed) {
    for (SetPartPrize prize : {Prize(Set::None, Part::H), Prize(Set::Tusko, Part::C)}) {
        prize.Claimed();
        EXPECT_FALSE(prize.isClaimed());
    }
    EXPECT_FALSE(FilePlayerPrefs::HasKey("setpartprize_S1_claimed"));
}

TEST_F(SetPartPrizeTest, TheCachedProductIsDroppedWhenItsInventoryIsGone) {
    SetPartPrize prize = Prize(Set::Tusko, Part::B);
    ASSERT_NE(prize.product(), nullptr);
    Restart();
    EXPECT_EQ(prize.product(), nullptr) << "no inventory in the new world";
    StartInventory();
    ASSERT_NE(prize.product(), nullptr);
    EXPECT_EQ(prize.product(), TovoInventory::Instance()->FindProduct("B017"));
}

TEST_F(SetPartPrizeTest, AStationBindsItsPartPrizeAndOffersItOnlyWhenItNamesASet) {
    WriteStation("WithPart", {{"virtualCoin", 5}}, 1.0f, Set::Tusko, Part::B);
    WriteStation("WithoutPart", {{"virtualCoin", 5}});
    TovoStation* const with = TovoStation::Insantiate("WithPart");
    TovoStation* const without = TovoStation::Insantiate("WithoutPart");
    ASSERT_NE(with, nullptr);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(without->setPartPrize(), nullptr);
    EXPECT_FALSE(without->ConstainSetPartPrize());
    ASSERT_NE(with->setPartPrize(), nullptr);
    EXPECT_TRUE(with->ConstainSetPartPrize());
    EXPECT_EQ(with->setPartPrize()->tovoStationId(), "WithPart");
    with->setPartPrize()->Claimed();
    EXPECT_EQ(FilePlayerPrefs::GetInt("setpartprize_WithPart_claimed", 0), 1);
    EXPECT_EQ(TovoInventory::Instance()->FindProduct("B017")->stock(), 1.0f);
}

}  // namespace
