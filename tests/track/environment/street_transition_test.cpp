/*
 * Checks how StreetTransition scores a pair of environments and which differences make two
 * transitions unequal. Both tests start from a fresh transition built by CityToBeach and change
 * one property at a time. Scoring works on plain values, while the equality test creates a world
 * because its StreetController is a component on a game object.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "track/environment/street_transition.h"
#include "track/street/street_controller.h"

namespace {

EnviromentType GenericType(EnviromentStyleGeneric style, EnviromentLaneWidth lanes) {
    EnviromentType type;
    type.Add(EnviromentCity::Generic, style, lanes);
    return type;
}

const EnviromentType kCity = GenericType(EnviromentStyleGeneric::City, EnviromentLaneWidth::Three);
const EnviromentType kBeach = GenericType(EnviromentStyleGeneric::Beach, EnviromentLaneWidth::Three);

StreetTransition CityToBeach(bool bothWays) {
    StreetTransition transition;
    transition.typesInEnv = kCity;
    transition.typesOutEnv = kBeach;
    transition.bothWays = bothWays;
    return transition;
}

TEST(StreetTransition, MatchScoresTheTransitionsOwnBitsWhenItJoins) {
    struct Case {
        const char* name;
        bool bothWays;
        // References are enough here because kCity and kBeach are namespace constants that outlive
        // the table.
        const EnviromentType& in;
        const EnviromentType& out;
        int score;
    };
    const Case cases[] = {
        {"city to beach", false, kCity, kBeach, 4},
        {"beach to city, one way", false, kBeach, kCity, 0},
        {"beach to city, both ways", true, kBeach, kCity, 4},
        {"city to city", true, kCity, kCity, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CityToBeach(c.bothWays).Match(c.in, c.out), c.score) << c.name;

    // A transition with one style and one lane width on each side scores 4. Adding a second style
    // and a second width to the out side gives 6, although the arguments are still kCity and
    // kBeach.
    StreetTransition wide = CityToBeach(false);
    wide.typesOutEnv.Add(GenericType(EnviromentStyleGeneric::Forest, EnviromentLaneWidth::Five));
    EXPECT_EQ(wide.Match(kCity, kBeach), 6) << "wider types score higher, whatever in and out are";
}

TEST(StreetTransition, EqualityComparesTypesStreetFlagsAndNone) {
    engine::World world;
    auto* street = world.CreateGameObject("street")->AddComponent<StreetController>();
    StreetTransition a = CityToBeach(true);
    a.streetController = street;
    StreetTransition b = a;
    EXPECT_TRUE(StreetTransition::Equals(&a, &b));
    EXPECT_TRUE(StreetTransition::Equals(nullptr, nullptr));
    EXPECT_FALSE(StreetTransition::Equals(&a, nullptr));
    b.gameModeFlags = GameModeFlags::Endless;
    EXPECT_FALSE(StreetTransition::Equals(&a, &b));
    // Copying a back before the next change leaves a single difference in b, so each failed
    // expectation points to one field.
    b = a;
    b.streetController = nullptr;
    EXPECT_FALSE(StreetTransition::Equals(&a, &b));
    b = a;
    b.bothWays = false;
    EXPECT_FALSE(StreetTransition::Equals(&a, &b));
    EXPECT_EQ(StreetTransition::ToStreetController(&a), street);
    EXPECT_EQ(StreetTransition::ToStreetController(nullptr), nullptr);
}

}  // namespace
