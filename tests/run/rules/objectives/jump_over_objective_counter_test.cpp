/*
 * Checks that objects passed in the air count once per jump. Jump opens a jump, Over reports an
 * object below the runner and Land ends the jump with a Grounded message that carries no object.
 * Counting must be on and a jump open for an object to count. The owner flags then decide whether
 * the reported object or one above it is the one that is checked and counted.
 */
#include "run/rules/objectives/jump_over_objective_counter.h"

#include "objectives_fixture.h"

namespace {

using Search = JumpOverObjectiveCounter::OwnerSearch;

class JumpOver : public test::ObjectivesTest {
protected:
    JumpOver() {
        counter = Counter<JumpOverObjectiveCounter>();
        world.Step();
    }
    static void Jump() { Messenger::Broadcast<>(TovoEvent::CharacterEvents::Jumped); }
    static void Over(engine::GameObject* object) { Broadcast(TovoEvent::CharacterEvents::JumpOver, object); }
    static void Land() { Broadcast(TovoEvent::CharacterEvents::Grounded, nullptr); }

    JumpOverObjectiveCounter* counter = nullptr;
};

TEST_F(JumpOver, CountsEachObjectOncePerJumpWhileCounting) {
    engine::GameObject* const cone = world.CreateGameObject("Cone");
    Jump();
    Over(cone);
    EXPECT_FLOAT_EQ(counter->quantity(), 0.0f) << "not counting";
    counter->StartCounting();
    // The cone reported before StartCounting was not remembered, so it still counts now, within
    // the same jump. Its repeat does not, and the barrier makes 2.
    Over(cone);
    Over(cone);
    Over(world.CreateGameObject("Barrier"));
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f);
    Land();
    Over(cone);
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f) << "not jumping";
    Jump();
    Over(cone);
    EXPECT_FLOAT_EQ(counter->quantity(), 3.0f) << "a new jump";
}

TEST_F(JumpOver, TheOwnerFlagsChooseTheCountedObjectInOrderOfPrecedence) {
    engine::GameObject* const module = world.CreateGameObject("Module");
    engine::GameObject* const obstacle = Child(*module, "Obstacle");
    obstacle->AddComponent<ObstacleController>();
    engine::GameObject* const mesh = Child(*obstacle, "Mesh");
    struct Case {
        Search search;
        engine::GameObject* expected;
    };
    // The flags are read by position. Without the first, the second gives the top object, the
    // third the parent and the fourth the object itself, and the earliest one set wins: {false,
    // true, true, true} gives module. With the first set, the result must carry an
    // ObstacleController, so the fourth flag gives null for the bare mesh. The first flag alone,
    // or no flag, finds nothing.
    const Case cases[] = {
        {{true, true, false, false}, obstacle},  {{true, false, true, false}, obstacle},
        {{true, false, false, true}, nullptr},   {{true, false, false, false}, nullptr},
        {{false, true, false, false}, module},   {{false, false, true, false}, obstacle},
        {{false, false, false, true}, mesh},     {{false, true, true, true}, module},
        {{false, false, true, true}, obstacle},  {{false, false, false, false}, nullptr},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        counter->SetOwnerSearch(cases[i].search);
        EXPECT_EQ(counter->CountedObject(*mesh), cases[i].expected) << "case " << i;
    }
    counter->SetOwnerSearch({true, false, false, true});
    // The flags that gave null for the mesh accept the obstacle, because it carries the controller
    // itself.
    EXPECT_EQ(counter->CountedObject(*obstacle), obstacle);
}

TEST_F(JumpOver, TheNameCheckIgnoresLetterCaseOnTheCountedObject) {
    engine::GameObject* const obstacle = world.CreateGameObject("Red Barrier");
    engine::GameObject* const mesh = Child(*obstacle, "Mesh");
    counter->SetCheck(ObjectiveCheckProperty::Name, "barrier");
    counter->SetOwnerSearch({false, false, true, false});
    counter->StartCounting();
    Jump();
    Over(mesh);
    // This object's own name would match, but it has no parent for the third flag to choose, so
    // the quantity stays 1.
    Over(world.CreateGameObject("Barrier Mesh"));
    EXPECT_FLOAT_EQ(counter->quantity(), 1.0f) << "the parent's name is checked, not the mesh's";
}

}  // namespace
