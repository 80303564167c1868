/*
 * Checks that landing on a matching floor counts once per obstacle module. FloorIn builds a module
 * with a floor two levels below it, and Land broadcasts Grounded with that floor. The counter has
 * to find the module above the floor, compare the floor's name with its check strings and remember
 * the module it last counted.
 */
#include "run/rules/objectives/enter_balcony_objective_counter.h"

#include "objectives_fixture.h"
#include "track/obstacles/obstacle_module.h"

namespace {

class Balcony : public test::ObjectivesTest {
protected:
    engine::GameObject* FloorIn(const char* moduleName, const char* floorName) {
        engine::GameObject* const module = world.CreateGameObject(moduleName);
        module->AddComponent<ObstacleModule>();
        // The extra "Props" level means that looking only at the floor's direct parent would not
        // find the module.
        return Child(*Child(*module, "Props"), floorName);
    }
    void Land(engine::GameObject* floor) { Broadcast(TovoEvent::CharacterEvents::Grounded, floor); }
};

TEST_F(Balcony, CountsOneLandingPerModuleOnANamedFloor) {
    auto* const counter = Counter<EnterBalconyObjectiveCounter>();
    counter->SetCheckStrings({"Terrace", "Balcony"});
    world.Step();
    engine::GameObject* const first = FloorIn("House", "Balcony Floor");
    Land(first);
    // The second landing is in the same module, so the quantity stays 1. "Balcony Floor" matches
    // because it contains "Balcony"; the order of the check strings does not matter here.
    Land(first);
    EXPECT_FLOAT_EQ(counter->quantity(), 1.0f);
    Land(FloorIn("Shop", "Terrace"));
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f);
    Land(FloorIn("Flat", "balcony"));
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f) << "letter case counts";
    Land(world.CreateGameObject("Balcony"));
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f) << "no module";
    Land(nullptr);
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f);
}

TEST_F(Balcony, ALandingOnAnotherFloorOfTheLastModuleDoesNotCount) {
    auto* const counter = Counter<EnterBalconyObjectiveCounter>();
    world.Step();
    engine::GameObject* const balcony = FloorIn("House", "Balcony");
    Land(balcony);
    // The ledge hangs under the same "Props" object as the balcony, so its module is the one just
    // counted. The ledge in "Shop" has a new module and brings the quantity to 2.
    Land(Child(balcony->transform().parent()->gameObject(), "Ledge"));
    EXPECT_FLOAT_EQ(counter->quantity(), 1.0f) << "one empty name matches every floor, once per module";
    Land(FloorIn("Shop", "Ledge"));
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f);
}

TEST_F(Balcony, WithoutNamesEveryLandingCounts) {
    auto* const counter = Counter<EnterBalconyObjectiveCounter>();
    // With an empty list neither a module nor a new floor is required: the same street, which has
    // no module, counts twice.
    counter->SetCheckStrings({});
    world.Step();
    engine::GameObject* const street = world.CreateGameObject("Street");
    Land(street);
    Land(street);
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f);
}

}  // namespace
