/*
 * Checks which crouched-under objects the counter counts. The fixture creates the counter and
 * steps one frame, then each test sets a check, turns counting on and broadcasts CrouchedUnder
 * through Under. An object counts once per counting period, and only if it passes the check. The
 * quantity survives a stop, while the list of counted objects does not.
 */
#include "run/rules/objectives/duck_under_objective_counter.h"

#include "objectives_fixture.h"

namespace {

class DuckUnder : public test::ObjectivesTest {
protected:
    DuckUnder() {
        counter = Counter<DuckUnderObjectiveCounter>();
        // The counter's Start runs in this frame, so it has to come before the first broadcast.
        world.Step();
    }
    void Under(engine::GameObject* object) { Broadcast(TovoEvent::CharacterEvents::CrouchedUnder, object); }

    DuckUnderObjectiveCounter* counter = nullptr;
};

TEST_F(DuckUnder, CountsDistinctObjectsWhileCountingAndForgetsThemOnStop) {
    engine::GameObject* const bar = world.CreateGameObject("Bar");
    engine::GameObject* const sign = world.CreateGameObject("Sign");
    Under(bar);
    EXPECT_FLOAT_EQ(counter->quantity(), 0.0f) << "not counting";
    counter->StartCounting();
    Under(bar);
    Under(bar);
    Under(sign);
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f);
    // Stopping forgets bar but keeps the quantity: bar had already counted, yet after the restart
    // it brings 2 to 3. The Collectable pair below does the same and accepts null.
    counter->StopCounting();
    counter->StartCounting();
    Under(bar);
    EXPECT_FLOAT_EQ(counter->quantity(), 3.0f);
    counter->StopCountingCollectable(nullptr);
    counter->StartCountingCollectable(nullptr);
    Under(bar);
    EXPECT_FLOAT_EQ(counter->quantity(), 4.0f);
    Under(nullptr);
    EXPECT_FLOAT_EQ(counter->quantity(), 4.0f);
}

TEST_F(DuckUnder, TheNameCheckRespectsLetterCase) {
    counter->SetCheck(ObjectiveCheckProperty::Name, "Bar");
    counter->StartCounting();
    // The check matches part of a name: "Bar" is found in "Low Bar" but not in "low bar".
    Under(world.CreateGameObject("low bar"));
    EXPECT_FLOAT_EQ(counter->quantity(), 0.0f);
    Under(world.CreateGameObject("Low Bar"));
    EXPECT_FLOAT_EQ(counter->quantity(), 1.0f);
}

TEST_F(DuckUnder, TagAndLayerChecksCompareWholeNames) {
    struct Case {
        ObjectiveCheckProperty property;
        const char* check;
        bool counted;
    };
    engine::GameObject* const object = world.CreateGameObject("Barrier");
    object->SetTag("Overhead");
    object->SetLayer(engine::Layers::NameToLayer("Obstacle"));
    const Case cases[] = {
        {ObjectiveCheckProperty::Tag, "Overhead", true},  {ObjectiveCheckProperty::Tag, "Over", false},
        {ObjectiveCheckProperty::Layer, "Obstacle", true}, {ObjectiveCheckProperty::Layer, "Floor", false},
    };
    for (const Case& c : cases) {
        counter->SetCheck(c.property, c.check);
        counter->StartCounting();
        // One counter serves all four cases and its quantity keeps growing, so only the difference
        // is compared. StopCounting at the end of each case is what lets the same object count
        // again.
        const float before = counter->quantity();
        Under(object);
        EXPECT_FLOAT_EQ(counter->quantity() - before, c.counted ? 1.0f : 0.0f) << c.check;
        counter->StopCounting();
    }
}

}  // namespace
