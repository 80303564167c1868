#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/crosspromotion/bubble_controller.h"
#include "unscaled_physics_fixture.h"

namespace {

using test::ContactJournal;
using test::UnscaledPhysicsFixture;
using Strings = std::vector<std::string>;

class UnscaledPhysicsTest : public UnscaledPhysicsFixture {};

TEST_F(UnscaledPhysicsTest, BodiesDampAndMoveOnUnscaledTimeAlsoAtTimeScaleZero) {
    struct Case {
        float timeScale;
        double frame;
        float speed;
        float expectedSpeed;
        float expectedMove;
    };
    const Case cases[] = {
        {0.0f, 0.1, 1.0f, 0.9f, 0.09f},
        {1.0f, 0.1, 1.0f, 0.9f, 0.09f},
        {0.0f, 0.5, -4.0f, -2.0f, -1.0f},
        {0.25f, 0.0, 3.0f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " frame " << c.frame << " speed " << c.speed);
        UnscaledPhysicsObject* const body = Circle("Body", {1.0f, 2.0f, 3.0f}, 0.5f);
        Settle();
        engine::Time::SetTimeScale(c.timeScale);
        body->SetVelocity({c.speed, 0.0f, 0.0f});
        world.Step(c.frame);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f);
        EXPECT_NEAR(body->transform().position().x, 1.0f + c.expectedMove, 1e-5f);
        EXPECT_FLOAT_EQ(body->transform().position().y, 2.0f);
        world.DestroyImmediate(&body->gameObject());
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(UnscaledPhysicsTest, BodiesRegisterWhenTheyStartAndLeaveWhenDisabledOrDestroyed) {
    UnscaledPhysicsObject* const a = Circle("A", {0.0f, 0.0f, 0.0f}, 1.0f);
    UnscaledPhysicsObject* const b = Box("B", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_TRUE(controller->physicsObjects().empty()) << "not before they start";
    Settle();
    ASSERT_EQ(controller->physicsObjects().size(), 2u);
    a->SetCollisionDisabled(true);
    EXPECT_EQ(controller->physicsObjects().size(), 1u);
    a->SetCollisionDisabled(false);
    a->SetCollisionDisabled(false);
    ASSERT_EQ(controller->physicsObjects().size(), 2u) << "registered once";
    EXPECT_EQ(controller->physicsObjects()[1].Get(), a) << "in order of registration";
    world.DestroyImmediate(&b->gameObject());
    ASSERT_EQ(controller->physicsObjects().size(), 1u);
    // An unregistered body still moves.
    a->SetCollisionDisabled(true);
    a->SetVelocity({1.0f, 0.0f, 0.0f});
    world.Step(0.1);
    EXPECT_NEAR(a->transform().position().x, 0.09f, 1e-5f);
}

TEST_F(UnscaledPhysicsTest, WithoutControllerBodiesStillMove) {
    world.DestroyImmediate(&controller->gameObject());
    UnscaledPhysicsObject* const body = Circle("Body", {0.0f, 0.0f, 0.0f}, 1.0f);
    Settle();
    body->SetVelocity({0.0f, 2.0f, 0.0f});
    body->SetCollisionDisabled(false);
    world.Step(0.1);
    EXPECT_NEAR(body->transform().position().y, 0.18f, 1e-5f);
}

// A circle over a box: one contact per step, reported to the circle.
TEST_F(UnscaledPhysicsTest, StepsRunOncePerGatheredTimeStepAndDropTheExcess) {
    struct Case {
        float timeStep;
        double frame;
        int frames;
        bool init;
        int expectedSteps;
    };
    const Case cases[] = {
        {0.05f, 0.03, 6, true, 3}, {0.05f, 0.2, 4, true, 4},  {0.0f, 0.01, 5, true, 5},
        {-1.0f, 0.01, 5, true, 5}, {0.05f, 0.2, 4, false, 0}, {0.1f, 0.04, 6, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.timeStep << " frame " << c.frame);
        world.DestroyImmediate(&controller->gameObject());
        controller = world.CreateGameObject("Physics")->AddComponent<UnscaledPhysicsController>();
        controller->SetTimeStep(c.timeStep);
        UnscaledPhysicsObject* const circle = Circle("Circle", {0.0f, 0.0f, 0.0f}, 1.0f);
        UnscaledPhysicsObject* const box = Box("Box", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f});
        Settle();
        if (c.init) controller->Init();
        for (int frame = 0; frame < c.frames; ++frame) world.Step(c.frame);
        EXPECT_EQ(static_cast<int>(Journal(circle).entries.size()), c.expectedSteps);
        EXPECT_TRUE(Journal(box).entries.empty()) << "a box detects nothing";
        world.DestroyImmediate(&circle->gameObject());
        world.DestroyImmediate(&box->gameObject());
    }
}

TEST_F(UnscaledPhysicsTest, OverlappingCirclesEachReportEnterThenStayWithFirstDataThenExit) {
    UnscaledPhysicsObject* const a = Circle("A", {0.0f, 0.0f, 0.0f}, 1.0f);
    UnscaledPhysicsObject* const b = Circle("B", {1.5f, 0.0f, 0.0f}, 1.0f);
    Settle();
    controller->Init();
    b->SetVelocity({-1.0f, 0.0f, 0.0f});
    world.Step(0.0);
    world.Step(0.0);  // the frame's motion comes before the step; keep them still
    b->SetVelocity({0.0f, 0.0f, 0.0f});
    a->transform().SetPosition({0.0f, 0.5f, 0.0f});
    world.Step(0.25);
    world.Step(0.25);
    b->transform().SetPosition({5.0f, 0.0f, 0.0f});
    world.Step(0.1);
    EXPECT_EQ(Journal(a).Kinds(), (Strings{"Enter:B", "Stay:B", "Stay:B", "Stay:B", "Exit:B"}));
    EXPECT_EQ(Journal(b).Kinds(), (Strings{"Enter:A", "Stay:A", "Stay:A", "Stay:A", "Exit:A"}));
    const std::vector<ContactJournal::Entry>& seen = Journal(a).entries;
    // The first contact: A's ray towards B meets B's left edge at (0.5, 0), facing A.
    EXPECT_NEAR(seen[0].contact.point().x, 0.5f, 1e-5f);
    EXPECT_NEAR(seen[0].contact.normal().x, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(seen[0].contact.relativeVelocity().x, -1.0f) << "B minus A when it began";
    EXPECT_FLOAT_EQ(seen[0].collisionTime, 0.0f);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(seen[i].contact.normal(), seen[0].contact.normal()) << "stays keep the first normal";
        EXPECT_EQ(seen[i].contact.point(), seen[0].contact.point());
    }
    EXPECT_NEAR(seen[2].collisionTime, 0.25f, 1e-5f);
    EXPECT_NEAR(seen[3].collisionTime, 0.5f, 1e-5f);
    EXPECT_TRUE(controller->collisions().empty());
}

TEST_F(UnscaledPhysicsTest, ReportsComeAsEnterThenExitThenStay) {
    UnscaledPhysicsObject* const a = Circle("A", {0.0f, 0.0f, 0.0f}, 1.0f);
    Box("Stays", {0.0f, 0.5f, 0.0f}, {4.0f, 0.5f});
    UnscaledPhysicsObject* const leaving = Box("Leaves", {0.0f, -0.5f, 0.0f}, {4.0f, 0.5f});
    UnscaledPhysicsObject* const coming = Box("Comes", {20.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    Settle();
    controller->Init();
    world.Step(0.0);
    leaving->transform().SetPosition({-20.0f, 0.0f, 0.0f});
    coming->transform().SetPosition({0.5f, 0.0f, 0.0f});
    world.Step(0.0);
    EXPECT_EQ(Journal(a).Kinds(),
              (Strings{"Enter:Stays", "Enter:Leaves", "Enter:Comes", "Exit:Leaves", "Stay:Stays"}));
    ASSERT_EQ(controller->collisions().size(), 2u);
    EXPECT_EQ(controller->collisions()[0].otherObject()->gameObject().name(), "Stays") << "continuing first";
    EXPECT_EQ(controller->collisions()[1].otherObject()->gameObject().name(), "Comes");
}

TEST_F(UnscaledPhysicsTest, DestroyedAndUnregisteredBodiesEndTheirContacts) {
    UnscaledPhysicsObject* const a = Circle("A", {0.0f, 0.0f, 0.0f}, 1.0f);
    UnscaledPhysicsObject* const b = Circle("B", {1.0f, 0.0f, 0.0f}, 1.0f);
    UnscaledPhysicsObject* const c = Circle("C", {-1.0f, 0.0f, 0.0f}, 1.0f);
    Settle();
    controller->Init();
    world.Step(0.0);
    EXPECT_EQ(Journal(a).Kinds(), (Strings{"Enter:B", "Enter:C"}));
    world.DestroyImmediate(&b->gameObject());
    c->SetCollisionDisabled(true);
    world.Step(0.0);
    EXPECT_EQ(Journal(a).Kinds(), (Strings{"Enter:B", "Enter:C", "Exit:gone", "Exit:C"}));
    EXPECT_EQ(Journal(c).Kinds(), (Strings{"Enter:A", "Enter:B", "Exit:A", "Exit:gone"})) << "its own contacts end while it lives";
    world.DestroyImmediate(&a->gameObject());
    world.Step(0.0);
    EXPECT_TRUE(controller->collisions().empty());
}

TEST_F(UnscaledPhysicsTest, ContactsAreOneBodyTouchingAnotherWhateverTheirData) {
    UnscaledPhysicsObject* const a = Circle("A", {0.0f, 0.0f, 0.0f}, 1.0f);
    UnscaledPhysicsObject* const b = Circle("B", {1.0f, 0.0f, 0.0f}, 1.0f);
    const UnscaledCollision ab(engine::Vector3(0.0f), engine::Vector3(1.0f, 0.0f, 0.0f), *b, *a);
    const UnscaledCollision abElsewhere(engine::Vector3(5.0f), engine::Vector3(0.0f, 1.0f, 0.0f), *b, *a);
    const UnscaledCollision ba(engine::Vector3(0.0f), engine::Vector3(1.0f, 0.0f, 0.0f), *a, *b);
    EXPECT_EQ(ab, abElsewhere);
    EXPECT_EQ(ab.GetHashCode(), abElsewhere.GetHashCode());
    EXPECT_FALSE(ab == ba);
    EXPECT_EQ(ab.GetHashCode(), 31u * std::hash<int>()(a->GetInstanceID()) + 37u * std::hash<int>()(b->GetInstanceID()));
}

struct CastCase {
    const char* name;
    bool otherIsBox;
    glm::vec3 otherPosition;
    glm::vec2 otherSize;  // box size, or x as the circle's radius
    float forwardYaw;     // degrees about y of the other object: its forward axis for fallbacks
    bool contact;
    bool fallback;
    glm::vec3 point;
    glm::vec3 normal;
};

TEST_F(UnscaledPhysicsTest, ContactsComeFromCastsOnTheOtherLayerOrFallBack) {
    const CastCase cases[] = {
        {"circle to the right", false, {1.5f, 0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f, true, false, {0.5f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
        {"circle above", false, {0.0f, 1.0f, 0.0f}, {0.5f, 0.0f}, 0.0f, true, false, {0.0f, 0.5f, 0.0f}, {0.0f, -1.0f, 0.0f}},
        {"circle at the same place", false, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f}, 90.0f, true, true, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {"circle whose box only touches", false, {2.0f, 0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f, true, false, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
        {"circle out of reach", false, {2.5f, 0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f, false, false, {}, {}},
        {"box to the right", true, {1.5f, 0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, true, false, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
        {"box across the top", true, {0.0f, 1.5f, 0.0f}, {4.0f, 1.0f}, 0.0f, true, false, {-1.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
        {"box across the bottom", true, {0.0f, -1.5f, 0.0f}, {4.0f, 1.0f}, 0.0f, true, false, {-1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {"box above the right half", true, {0.5f, 1.25f, 0.0f}, {1.0f, 1.0f}, -90.0f, true, true, {0.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
        {"box far away", true, {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, false, false, {}, {}},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        UnscaledPhysicsObject* const a = Circle("A", {0.0f, 0.0f, 0.0f}, 1.0f);
        UnscaledPhysicsObject* const b = c.otherIsBox ? Box("B", c.otherPosition, c.otherSize, 3)
                                                      : Circle("B", c.otherPosition, c.otherSize.x, 3);
        b->transform().SetLocalEulerAngles({0.0f, c.forwardYaw, 0.0f});
        // A collider on another layer in the way of every cast changes nothing.
        UnscaledPhysicsObject* const blocker = Box("Blocker", {0.0f, 0.0f, 0.0f}, {3.0f, 3.0f}, 4);
        Settle();
        blocker->SetCollisionDisabled(true);
        const std::vector<UnscaledCollision> contacts = a->CheckCollision(controller->physicsObjects());
        ASSERT_EQ(contacts.size(), c.contact ? 1u : 0u);
        if (c.contact) {
            EXPECT_EQ(contacts[0].thisObject(), a);
            EXPECT_EQ(contacts[0].otherObject(), b);
            EXPECT_NEAR(contacts[0].point().x, c.point.x, 1e-5f);
            EXPECT_NEAR(contacts[0].point().y, c.point.y, 1e-5f);
            EXPECT_NEAR(contacts[0].normal().x, c.normal.x, 1e-5f);
            EXPECT_NEAR(contacts[0].normal().y, c.normal.y, 1e-5f);
            EXPECT_NEAR(contacts[0].normal().z, 0.0f, 1e-5f);
        }
        if (c.otherIsBox) {
            EXPECT_TRUE(b->CheckCollision(controller->physicsObjects()).empty()) << "boxes detect nothing";
        }
        world.DestroyImmediate(&blocker->gameObject());
        for (const engine::Ref<UnscaledPhysicsObject>& body : std::vector(controller->physicsObjects())) {
            world.DestroyImmediate(&body->gameObject());
        }
        world.Step(0.0);
    }
}

TEST_F(UnscaledPhysicsTest, ABodyWithoutCircleOrColliderDetectsNothingAndIsNoTarget) {
    UnscaledPhysicsObject* const a = Circle("A", {0.0f, 0.0f, 0.0f}, 1.0f);
    engine::GameObject* const bare = world.CreateGameObject("Bare");
    UnscaledPhysicsObject* const plain = bare->AddComponent<UnscaledPhysicsObject>();
    Settle();
    EXPECT_EQ(plain->collider(), nullptr);
    EXPECT_TRUE(plain->CheckCollision(controller->physicsObjects()).empty());
    EXPECT_TRUE(a->CheckCollision(controller->physicsObjects()).empty());
}

TEST_F(UnscaledPhysicsTest, BubblesOutsideTheCameraBoxArePulledBackTowardsTheirParent) {
    struct Case {
        glm::vec3 local;
        float controllerScale;
        glm::vec3 expectedPerStep;
    };
    const Case cases[] = {
        {{4.0f, 0.0f, 0.0f}, 1.0f, {-0.8f, 0.0f, 0.0f}},
        {{4.0f, -5.0f, 1.0f}, 2.0f, {-1.6f, 2.0f, -0.4f}},
        {{2.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 0.0f}},  // on the box's edge: inside
        {{1.0f, 1.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 0.0f}},
    };
    controller->SetCameraBounds({engine::Vector3(10.0f, 0.0f, 0.0f), engine::Vector3(2.0f, 2.0f, 0.0f)});
    engine::GameObject* const area = world.CreateGameObject("Area");
    area->transform().SetPosition({10.0f, 0.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.local.x << "," << c.local.y);
        controller->transform().SetLocalScale(glm::vec3(c.controllerScale));
        UnscaledPhysicsObject* const body = Circle("Bubble", {0.0f, 0.0f, 0.0f}, 0.1f);
        body->transform().SetParent(&area->transform(), false);
        body->transform().SetLocalPosition(c.local);
        BubbleController* const bubble = body->gameObject().AddComponent<BubbleController>();
        bubble->SetPaused(true);
        Settle();
        controller->Step();
        controller->Step();
        EXPECT_NEAR(bubble->velocity().x, 2.0f * c.expectedPerStep.x, 1e-5f);
        EXPECT_NEAR(bubble->velocity().y, 2.0f * c.expectedPerStep.y, 1e-5f);
        EXPECT_NEAR(bubble->velocity().z, 2.0f * c.expectedPerStep.z, 1e-5f);
        world.DestroyImmediate(&body->gameObject());
    }
    // A body without bubble is left where it is.
    UnscaledPhysicsObject* const plain = Circle("Plain", {50.0f, 0.0f, 0.0f}, 0.1f);
    Settle();
    controller->Step();
    EXPECT_EQ(plain->velocity(), engine::Vector3(0.0f));
}

}  // namespace
