/*
 * Checks that a counter set to one spring type ignores springs of other types. The spring can
 * arrive as an object, a collectable or a collision, and each form leads to the same type check.
 * The AddOne without an argument skips that check.
 */
#include "run/rules/objectives/spring_objetive_counter.h"

#include "objectives_fixture.h"
#include "run/pickups/collectable.h"

namespace {

class SpringCounter : public test::ObjectivesTest {
protected:
    engine::GameObject* SpringOf(Spring::SpringType type) {
        engine::GameObject* const object = world.CreateGameObject("Spring");
        object->AddComponent<Spring>()->springType = type;
        return object;
    }
};

TEST_F(SpringCounter, CountsOnlySpringsOfItsKind) {
    auto* const counter = Counter<SpringObjetiveCounter>();
    counter->SetSpringType(Spring::SpringType::jungle);
    engine::GameObject* const jungle = SpringOf(Spring::SpringType::jungle);
    engine::GameObject* const normal = SpringOf(Spring::SpringType::normal);
    counter->AddOne(jungle);
    counter->AddOne(normal);
    counter->AddOne(world.CreateGameObject("Crate"));
    // The casts pick the overload, since a plain nullptr would fit both pointer versions. Null
    // adds nothing in either.
    counter->AddOne(static_cast<engine::GameObject*>(nullptr));
    EXPECT_FLOAT_EQ(counter->quantity(), 1.0f);
    counter->AddOne(jungle->AddComponent<Collectable>());
    counter->AddOne(normal->AddComponent<Collectable>());
    counter->AddOne(static_cast<Collectable*>(nullptr));
    // Each group passes one jungle and one normal spring, so the quantity rises by 1 per group: 1,
    // 2, then 3 after the collisions.
    EXPECT_FLOAT_EQ(counter->quantity(), 2.0f);
    engine::Collision contact;
    contact.gameObject = jungle;
    counter->AddOne(contact);
    contact.gameObject = normal;
    counter->AddOne(contact);
    EXPECT_FLOAT_EQ(counter->quantity(), 3.0f);
    counter->AddOne();
    EXPECT_FLOAT_EQ(counter->quantity(), 4.0f) << "a bare AddOne always counts";
}

}  // namespace
