/*
 * Checks that distance counts only while counting is on, and how the entry and exit checks switch
 * it. Total broadcasts running totals, and the counter adds the growth since the last one.
 * StartCounting with an object needs that object to pass the entry check, while StopCounting with
 * an object takes effect only when the exit check fails.
 */
#include "run/rules/objectives/run_distance_over_objective_counter.h"

#include "objectives_fixture.h"
#include "track/registry_fixture.h"

namespace {

class RunDistance : public test::ObjectivesTest {
protected:
    RunDistance() {
        counter = Counter<RunDistanceOverObjectiveCounter>();
        world.Step();
    }
    // A floor object on a street of the given styles.
    engine::GameObject* FloorOn(EnviromentStyleGeneric styles) {
        StreetController* const street = Street(50);
        street->SetEnviromentType(test::Generic(styles));
        // Returns a child of the street, so the counter has to look upwards from the object to
        // find the street and its style.
        return &street->transform().GetChild(0)->gameObject();
    }
    static void Total(float distance) { Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, distance); }

    RunDistanceOverObjectiveCounter* counter = nullptr;
};

TEST_F(RunDistance, GainsTheDistanceRunWhileCounting) {
    Total(50);
    // Totals heard while not counting still move the starting point: the gain is 75 - 60 = 15, not
    // 25 or 75.
    Total(60);
    counter->StartCounting();
    Total(75);
    EXPECT_FLOAT_EQ(counter->quantity(), 15.0f);
    counter->StopCounting();
    Total(90);
    EXPECT_FLOAT_EQ(counter->quantity(), 15.0f);
}

TEST_F(RunDistance, StreetMaskTestsTheStreetUnderTheObject) {
    counter->SetCheck(ObjectiveCheckProperty::StreetMask, {""});
    counter->SetStreetMask(test::Generic(EnviromentStyleGeneric::Beach));
    engine::GameObject* const beach = FloorOn(EnviromentStyleGeneric::Beach);
    engine::GameObject* const city = FloorOn(EnviromentStyleGeneric::City);
    engine::GameObject* const loose = world.CreateGameObject("Crate");
    EXPECT_TRUE(counter->PassesEntry(*beach));
    EXPECT_FALSE(counter->PassesEntry(*city));
    // An object on no street fails the entry check but passes the exit check, so it can neither
    // start nor stop counting.
    EXPECT_FALSE(counter->PassesEntry(*loose));
    EXPECT_TRUE(counter->PassesExit(*beach));
    EXPECT_FALSE(counter->PassesExit(*city));
    EXPECT_TRUE(counter->PassesExit(*loose)) << "no street: the exit test passes";

    counter->StartCounting(city);
    EXPECT_FALSE(counter->isCounting());
    counter->StartCounting(beach);
    EXPECT_TRUE(counter->isCounting());
    // The crate passes the exit check and counting goes on. The city floor fails it, which is what
    // ends counting.
    counter->StopCounting(loose);
    EXPECT_TRUE(counter->isCounting());
    counter->StopCounting(city);
    EXPECT_FALSE(counter->isCounting());
}

TEST_F(RunDistance, NameEntriesAreTriedFromTheLastIgnoringCase) {
    struct Case {
        std::vector<std::string> checks;
        const char* name;
        bool passes;
    };
    // One matching entry is enough. For "SAND path" the last entry, "Boardwalk", fails and "Sand"
    // then matches. An empty list accepts any name.
    const Case cases[] = {
        {{"Sand", "Boardwalk"}, "SAND path", true},
        {{"Sand", "Boardwalk"}, "old boardwalk", true},
        {{"Sand", "Boardwalk"}, "Asphalt", false},
        {{""}, "Asphalt", true},
        {{}, "Asphalt", true},
    };
    for (const Case& c : cases) {
        counter->SetCheck(ObjectiveCheckProperty::Name, c.checks);
        const engine::GameObject* const object = world.CreateGameObject(c.name);
        EXPECT_EQ(counter->PassesEntry(*object), c.passes) << c.name;
        EXPECT_EQ(counter->PassesExit(*object), c.passes) << c.name;
    }
}

}  // namespace
