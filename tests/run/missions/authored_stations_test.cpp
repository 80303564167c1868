#include <gtest/gtest.h>

#include "economy/inventory/inventory_world.h"
#include "run/missions/register_station_types.h"
#include "run/missions/tovo_station.h"

namespace {

// The stations shipped under data/TovoStations/, against the game's catalogue.
class AuthoredStationsTest : public test::InventoryWorld {
protected:
    AuthoredStationsTest() { RegisterStationTypes(); }
};

TEST_F(AuthoredStationsTest, EveryStationOffersGivablePrizesWithACertainDrawAndAnExistingPart) {
    StartCatalogue();
    const struct {
        const char* id;
        int number;
        bool setPart;
    } stations[] = {{"T001", 1, false}, {"T002", 2, true}, {"T003", 3, true}};
    for (const auto& s : stations) {
        TovoStation* const station = TovoStation::Insantiate(s.id);
        ASSERT_NE(station, nullptr) << s.id;
        EXPECT_EQ(station->tovoStationId(), s.id);
        EXPECT_EQ(station->tovoStationNumber(), s.number);
        EXPECT_FALSE(station->tovoStationName().empty()) << s.id;
        const Chance::RandomGameObjectGetter& prizes = station->prizes();
        EXPECT_EQ(prizes.m_globalChance, 1.0f) << s.id;
        ASSERT_FALSE(prizes.elements().empty()) << s.id;
        for (int i = 0; i < static_cast<int>(prizes.elements().size()); ++i) {
            const engine::GameObject* const display = prizes.GetElement(i);
            ASSERT_NE(display, nullptr) << s.id << " " << i;
            EXPECT_FALSE(display->activeSelf()) << "hidden on the map: " << s.id << " " << i;
            const TovoPrize* const prize = display->GetComponent<TovoPrize>();
            ASSERT_NE(prize, nullptr) << s.id << " " << i;
            EXPECT_TRUE(TovoStation::CheckPrize(prize->storeId())) << s.id << " " << prize->storeId();
            EXPECT_GT(prize->quantity(), 0) << s.id << " " << prize->storeId();
            EXPECT_GT(prizes.elements()[static_cast<std::size_t>(i)].chance(), 0.0f) << s.id << " " << i;
        }
        SetPartPrize* const part = station->setPartPrize();
        EXPECT_EQ(part != nullptr, s.setPart) << s.id;
        if (part) {
            EXPECT_NE(part->product(), nullptr) << s.id;
        }
        EXPECT_NE(station->prize(), nullptr) << s.id;
    }
}

}  // namespace
