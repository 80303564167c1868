/*
 * Plays small scenes step by step and checks which trigger and collision events reach which
 * object, in what order and with what contact data. Recorder components write lines such as
 * "TriggerEnter:ball" to a journal, where the name is that of the other object, and keep the
 * latest report for closer checks. Moves and velocities given to a body are carried out by the
 * following step, so a test steps the world before it reads events. Two tests build worlds of
 * their own instead of using the one in the fixture.
 */
#include "engine/physics/layers.h"
#include "physics_fixture.h"

namespace {

using engine::Vector3;
using test::ContactRecorder;
using test::PhysicsTest;

class Contacts : public PhysicsTest {
protected:
    // A kinematic ball that crosses a static trigger box of depth 2 at z 5 in steps of 1.
    void CrossTrigger(engine::SphereCollider& ball, int steps) {
        // Each target gets a step of its own, since a second MovePosition before the step would
        // leave no stop in between. Counting starts at 1 because the ball already stands at z 0.
        for (int i = 1; i <= steps; ++i) {
            ball.attachedRigidbody()->MovePosition({0, 0, static_cast<float>(i)});
            Steps(1);
        }
    }
};

TEST_F(Contacts, TriggerEntersOnceStaysEachStepAndExitsOnce) {
    engine::BoxCollider* gate = Box("gate", {0, 0, 5}, {2, 2, 2});
    gate->SetIsTrigger(true);
    engine::SphereCollider* ball = Sphere("ball", {0, 0, 0}, 0.25f);
    Body(*ball, true);
    ContactRecorder* gateLog = Record(*gate);
    ContactRecorder* ballLog = Record(*ball);
    CrossTrigger(*ball, 9);  // inside at z 4, 5 and 6
    // The box spans z 4 to 6 and the ball has radius 0.25. It enters at 4, stays at 5 and 6 and
    // exits at 7, where its back is at 6.75; the stops at 8 and 9 add nothing.
    EXPECT_EQ(gateLog->journal, (std::vector<std::string>{"TriggerEnter:ball", "TriggerStay:ball", "TriggerStay:ball",
                                                          "TriggerExit:ball"}));
    EXPECT_EQ(ballLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(ballLog->Count("TriggerStay"), 2);
    EXPECT_EQ(ballLog->Count("TriggerExit"), 1);
}

// A body that passes a volume between two steps (a runner catching up after being held back)
// enters it in the step that crossed it and leaves it at the next, kinematic or dynamic.
TEST_F(Contacts, ABodyThatCrossesATriggerWithinOneStepEntersAndLeavesIt) {
    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        // A new world for each kind of body, so that the second pass starts with empty journals
        // and no leftover colliders.
        engine::World local;
        engine::GameObject* gateObject = local.CreateGameObject("gate");
        gateObject->transform().SetPosition({0, 0, 5});
        auto* gate = gateObject->AddComponent<engine::BoxCollider>();
        gate->SetSize({2, 2, 1});
        gate->SetIsTrigger(true);
        engine::GameObject* ballObject = local.CreateGameObject("ball");
        auto* ball = ballObject->AddComponent<engine::SphereCollider>();
        ball->SetRadius(0.25f);
        auto* body = ballObject->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(false);
        ContactRecorder* gateLog = gateObject->AddComponent<ContactRecorder>();
        ContactRecorder* ballLog = ballObject->AddComponent<ContactRecorder>();
        const float step = static_cast<float>(local.time().fixedDeltaTime);
        if (kinematic) {
            // The gate spans z 4.5 to 5.5 and the ball goes from 0 to 10 in one step, touching it
            // at neither end. Only a check along the path can find this crossing.
            body->MovePosition({0, 0, 10});
        } else {
            // Speed times step length gives the same 10 units that the kinematic ball is sent.
            body->SetVelocity({0, 0, 10.0f / step});
        }
        local.Step(step);
        EXPECT_EQ(gateLog->journal, std::vector<std::string>{"TriggerEnter:ball"});
        // Stops the dynamic ball; otherwise it would fly on by another 10 units in the step that
        // should only report the exit.
        body->SetVelocity({0, 0, 0});
        local.Step(step);
        EXPECT_EQ(gateLog->journal, (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
        EXPECT_EQ(ballLog->journal, (std::vector<std::string>{"TriggerEnter:gate", "TriggerExit:gate"}));
    }
}

// A body stepping through a volume and back in long steps: it leaves the volume in the step it
// steps out of it, so the long step back through it is a new entry. The sweep counts only
// volumes the body was outside of at the step's start.
TEST_F(Contacts, ABodyThatLeavesATriggerWithALongStepExitsInThatStep) {
    engine::World local;
    engine::GameObject* gateObject = local.CreateGameObject("gate");
    auto* gate = gateObject->AddComponent<engine::BoxCollider>();
    // The gate spans z 9.5 to 10.5, so a ball of radius 0.5 is clear of it at z 5 and 15 and
    // inside it at z 10.
    gate->SetCenter({0, 1, 10});
    gate->SetSize({6, 2, 1});
    gate->SetIsTrigger(true);
    engine::GameObject* ballObject = local.CreateGameObject("ball");
    ballObject->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* body = ballObject->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    ContactRecorder* gateLog = gateObject->AddComponent<ContactRecorder>();
    const float step = static_cast<float>(local.time().fixedDeltaTime);
    for (const float z : {5.0f, 10.0f, 15.0f, 5.0f, 10.0f, 15.0f}) {
        body->MovePosition({0, 1, z});
        local.Step(step);
    }
    EXPECT_EQ(gateLog->journal, (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball", "TriggerEnter:ball",
                                                          "TriggerExit:ball"}));
}

TEST_F(Contacts, TriggerNeedsARigidBodyOnOneSide) {
    engine::BoxCollider* gate = Box("gate", {0, 0, 0}, {2, 2, 2});
    gate->SetIsTrigger(true);
    engine::SphereCollider* lump = Sphere("lump", {0, 0, 0}, 0.5f);
    ContactRecorder* log = Record(*gate);
    Steps(2);
    EXPECT_TRUE(log->journal.empty()) << "two static colliders never meet";
    // The two colliders have overlapped since the start, so gaining a body is enough to begin the
    // contact, without any movement.
    Body(*lump, true);
    Steps(1);
    EXPECT_EQ(log->journal, std::vector<std::string>{"TriggerEnter:lump"}) << "a kinematic body counts";
}

TEST_F(Contacts, TwoTriggersReportWhenOneHasABody) {
    engine::BoxCollider* gate = Box("gate", {0, 0, 0}, {2, 2, 2});
    gate->SetIsTrigger(true);
    engine::SphereCollider* sensor = Sphere("sensor", {0, 0, 0}, 0.5f);
    sensor->SetIsTrigger(true);
    // The body sits on the sensor only; the gate stays static and still hears the event.
    Body(*sensor, true);
    ContactRecorder* log = Record(*gate);
    Steps(1);
    EXPECT_EQ(log->journal, std::vector<std::string>{"TriggerEnter:sensor"});
}

TEST_F(Contacts, FallingBallCollidesWithTheFloorWithNormalsTowardEachSide) {
    engine::BoxCollider* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::SphereCollider* ball = Sphere("ball", {0, 0.6f, 0}, 0.5f);
    engine::Rigidbody* body = Body(*ball, false, true);
    // The ball starts 0.1 above the floor, whose top is at y 0. At this speed it lands within the
    // first few steps, leaving at least one more for a stay event.
    body->SetVelocity({0, -3, 0});
    ContactRecorder* ballLog = Record(*ball);
    ContactRecorder* floorLog = Record(*floor);
    Steps(4);
    ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(ballLog->journal.front(), "CollisionEnter:floor");
    EXPECT_GE(ballLog->Count("CollisionStay"), 1);
    ASSERT_FALSE(ballLog->last.contacts.empty());
    // Normals point toward the object that receives the report, so the same touch reads +1 for the
    // ball here and -1 for the floor below.
    EXPECT_NEAR(ballLog->last.contacts[0].normal.y, 1.0f, 1e-3f) << "from the floor toward the ball";
    EXPECT_EQ(ballLog->last.contacts[0].thisCollider.Get(), ball);
    EXPECT_EQ(ballLog->last.contacts[0].otherCollider.Get(), floor);
    EXPECT_EQ(ballLog->last.collider.Get(), floor);
    EXPECT_EQ(floorLog->Count("CollisionEnter"), 1);
    ASSERT_FALSE(floorLog->last.contacts.empty());
    EXPECT_NEAR(floorLog->last.contacts[0].normal.y, -1.0f, 1e-3f) << "from the ball toward the floor";
    EXPECT_EQ(floorLog->last.rigidbody.Get(), body);

    // Lifting the ball far off the floor ends the touch. Its speed and gravity are taken away too,
    // so nothing but the new position decides what the next steps report.
    ball->transform().SetPosition({0, 5, 0});
    body->SetVelocity({0, 0, 0});
    body->SetUseGravity(false);
    Steps(2);
    EXPECT_EQ(ballLog->Count("CollisionExit"), 1);
    EXPECT_EQ(floorLog->Count("CollisionExit"), 1);
    // An exit report carries no contact points, so a handler must not index into the list without
    // looking at its size.
    EXPECT_TRUE(ballLog->last.contacts.empty());
}

TEST_F(Contacts, RelativeVelocityIsTheOtherBodyMinusThisOne) {
    // The wall's near face is at z 0.7 and the ball's front at 0.5, so there is a gap of 0.2 to
    // cross before the hit.
    Box("wall", {0, 0, 1.2f}, {4, 4, 1});
    engine::SphereCollider* ball = Sphere("ball", {0, 0, 0}, 0.5f);
    Body(*ball)->SetVelocity({2, 0, 5});
    ContactRecorder* log = Record(*ball);
    Steps(5);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);
    // Uses the report kept from the enter event. The latest report may be a stay or an exit, made
    // after the impact changed the ball's speed.
    const engine::Collision& hit = log->entered;
    // The wall stands still, so the result is (0, 0, 0) minus (2, 0, 5): the velocity from before
    // the impact, not the one left after it.
    EXPECT_NEAR(hit.relativeVelocity.x, -2.0f, 1e-4f);
    EXPECT_NEAR(hit.relativeVelocity.z, -5.0f, 1e-4f);
    ASSERT_FALSE(hit.contacts.empty());
    // The normal points from the wall back to the ball, against its motion, so the product must be
    // negative.
    EXPECT_LT(engine::Dot(hit.contacts[0].normal, Vector3(2, 0, 5)), 0.0f) << "the body moves into the contact";
}

TEST_F(Contacts, HooksReachDisabledComponentsAndTheBodyObjectOfAChildCollider) {
    engine::BoxCollider* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    // With radius 0.5 and its centre at y 0.45, the child's sphere already reaches 0.05 into the
    // floor, so one step without any motion is enough for a contact.
    engine::GameObject* root = Make("runner", {0, 0.45f, 0});
    root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    engine::GameObject* child = world.CreateGameObject("feet");
    // The collider sits on the child while the rigid body sits on the root, so the contact has to
    // be reported to both objects.
    child->transform().SetParent(&root->transform(), false);
    child->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    ContactRecorder* onRoot = root->AddComponent<ContactRecorder>();
    ContactRecorder* onChild = child->AddComponent<ContactRecorder>();
    onChild->SetEnabled(false);
    Record(*floor);
    Steps(1);
    EXPECT_EQ(onRoot->Count("CollisionEnter"), 1);
    EXPECT_EQ(onChild->Count("CollisionEnter"), 1) << "disabled components hear contacts too";
}

TEST_F(Contacts, SwitchingToTriggerStopsBlockingAtOnce) {
    engine::BoxCollider* wall = Box("wall", {0, 0, 2}, {4, 4, 1});
    engine::SphereCollider* ball = Sphere("ball", {0, 0, 0}, 0.5f);
    engine::Rigidbody* body = Body(*ball);
    body->SetVelocity({0, 0, 10});
    Steps(10);
    // The wall's near face is at z 1.5, which holds a ball of radius 0.5 at about z 1.
    EXPECT_LT(ball->transform().position().z, 1.1f) << "the wall blocks";
    ContactRecorder* log = Record(*ball);
    wall->SetIsTrigger(true);
    // The wall has used up the ball's speed, so it has to be given again for the ball to move on.
    body->SetVelocity({0, 0, 10});
    Steps(1);
    EXPECT_GT(ball->transform().position().z, 1.1f) << "moves on in the very next step";
    // Both events come from the same single step: the solid contact ends as the trigger contact
    // begins.
    EXPECT_EQ(log->Count("CollisionExit"), 1);
    EXPECT_EQ(log->Count("TriggerEnter"), 1);
}

TEST_F(Contacts, IgnoredPairsAndLayersFallThrough) {
    engine::BoxCollider* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::SphereCollider* ball = Sphere("ball", {0, 0.5f, 0}, 0.5f);
    engine::Rigidbody* body = Body(*ball);
    physics.IgnoreCollision(*ball, *floor);
    // Asked with the colliders swapped, because an ignored pair has no order.
    EXPECT_TRUE(physics.GetIgnoreCollision(*floor, *ball));
    body->SetVelocity({0, -5, 0});
    Steps(15);
    EXPECT_LT(ball->transform().position().y, -0.4f) << "passes through the ignored floor";

    // Lifts the ignored pair again, so that in the second half only the layer rule can let the
    // ball through.
    physics.IgnoreCollision(*ball, *floor, false);
    const int obstacle = engine::Layers::NameToLayer("Obstacle");
    ball->gameObject().SetLayer(obstacle);
    physics.IgnoreLayerCollision(obstacle, 0);
    // The layer rule has no order either: it was set as (obstacle, 0) and is read as (0,
    // obstacle).
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(0, obstacle));
    ball->transform().SetPosition({0, 0.5f, 0});
    body->SetVelocity({0, -5, 0});
    ContactRecorder* log = Record(*ball);
    Steps(15);
    EXPECT_LT(ball->transform().position().y, -0.4f) << "the layers do not meet";
    EXPECT_TRUE(log->journal.empty());
}

TEST_F(Contacts, KinematicBodiesPushDynamicOnesButGetNoCollisionWithStatics) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    // The box's underside is level with the floor's top at y 0, so the two touch all along and a
    // wrongly reported static contact would show in the journal.
    engine::BoxCollider* pusher = Box("pusher", {0, 0.5f, 0}, {1, 1, 1});
    engine::Rigidbody* kinematic = Body(*pusher, true);
    engine::SphereCollider* ball = Sphere("ball", {0, 0.5f, 1.2f}, 0.5f);
    Body(*ball);
    ContactRecorder* pusherLog = Record(*pusher);
    for (int i = 1; i <= 10; ++i) {
        kinematic->MovePosition({0, 0.5f, 0.1f * static_cast<float>(i)});
        Steps(1);
    }
    // The pusher's front face ends at z 1.5, so a ball of radius 0.5 that started at z 1.2 must
    // have been moved well forward.
    EXPECT_GT(ball->transform().position().z, 1.5f) << "pushed along";
    EXPECT_NEAR(pusher->transform().position().z, 1.0f, 1e-5f) << "the kinematic body went where it was sent";
    EXPECT_EQ(pusherLog->Count("CollisionEnter"), 1);
    // Every journal line names the other object, so this search catches enter, stay and exit
    // alike.
    for (const std::string& line : pusherLog->journal) EXPECT_EQ(line.find("floor"), std::string::npos) << line;
}

// A body pressed against a moving box whose rigid body goes (the box stops and stays as a static
// collider): the touch it keeps is a new collision, entered once, then staying; a body that
// comes back over the box begins its contacts anew as well. A volume it overlaps is not
// entered again.
TEST_F(Contacts, ACollidersContactsBeginAnewWhenItsBodyGoesOrComes) {
    engine::BoxCollider* truck = Box("truck", {0, 0, 1.0f}, {1, 1, 1});
    engine::Rigidbody* truckBody = Body(*truck, true);
    engine::BoxCollider* gate = Box("gate", {0, 0, 1.0f}, {3, 3, 3});
    gate->SetIsTrigger(true);
    // The ball's front at z 0.5 meets the truck's near face from the start, and the ball is
    // already partly inside the gate, which begins at z -0.5.
    engine::SphereCollider* ball = Sphere("ball", {0, 0, 0}, 0.5f);
    engine::Rigidbody* ballBody = Body(*ball);
    ContactRecorder* log = Record(*ball);
    // The velocity is set anew before each step because the box takes it away; without that the
    // ball would not stay pressed against it.
    const auto press = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            ballBody->SetVelocity({0, 0, 2});
            Steps(1);
        }
    };
    press(20);  // settles against the box
    // Settling may break and renew the touch, so the counts reached here serve as a base instead
    // of an assumed 1.
    const int entered = log->Count("CollisionEnter");
    const int exited = log->Count("CollisionExit");
    ASSERT_GE(entered, 1);
    ASSERT_EQ(log->journal.back(), "CollisionStay:truck") << "held against the box";
    ASSERT_EQ(log->Count("TriggerEnter"), 1);
    // Destroys the rigid body component alone. The box collider stays in place as a static one and
    // keeps blocking.
    world.DestroyImmediate(truckBody);
    press(5);
    EXPECT_EQ(log->Count("CollisionEnter"), entered + 1) << ::testing::PrintToString(log->journal);
    EXPECT_EQ(log->Count("CollisionExit"), exited) << "the touch never ended";
    EXPECT_EQ(log->journal.back(), "CollisionStay:truck");
    EXPECT_EQ(log->Count("TriggerEnter"), 1) << "still inside the volume";
    EXPECT_LT(ball->transform().position().z, 0.1f) << "the static box still blocks";
    // The truck gets a body again, so the touch counts as new a second time: entered + 2, one for
    // losing the body and one for gaining it.
    truck->gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    press(5);
    EXPECT_EQ(log->Count("CollisionEnter"), entered + 2) << ::testing::PrintToString(log->journal);
}

}  // namespace

namespace {

using test::ContactRecorder;

class BodyTriggers : public test::PhysicsTest {};

TEST_F(BodyTriggers, TriggerBelowAMovingBodyTravelsWithItAndReportsToBothObjects) {
    engine::BoxCollider* coin = Box("coin", {0, 0, 3}, {0.5f, 0.5f, 0.5f});
    engine::GameObject* runner = Make("runner", {0, 0, 0});
    runner->AddComponent<engine::CapsuleCollider>();
    auto* body = runner->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    engine::GameObject* magnet = world.CreateGameObject("magnet");
    // The magnet has no body of its own; it moves with the runner as a child and belongs to the
    // runner's body.
    magnet->transform().SetParent(&runner->transform(), false);
    auto* field = magnet->AddComponent<engine::SphereCollider>();
    field->SetRadius(1.0f);
    field->SetIsTrigger(true);
    ContactRecorder* onRunner = runner->AddComponent<ContactRecorder>();
    ContactRecorder* onMagnet = magnet->AddComponent<ContactRecorder>();
    ContactRecorder* onCoin = Record(*coin);
    body->SetVelocity({0, 0, 50});  // one unit per step
    Steps(2);
    EXPECT_TRUE(onCoin->journal.empty()) << "the field reaches z 2 and the coin starts at 2.75";
    Steps(1);
    // The coin is told of the magnet, the object that holds the touching collider, and not of the
    // runner that owns the body.
    EXPECT_EQ(onCoin->journal, std::vector<std::string>{"TriggerEnter:magnet"});
    EXPECT_EQ(onMagnet->Count("TriggerEnter"), 1);
    EXPECT_EQ(onRunner->Count("TriggerEnter"), 1) << "the body's object hears its child's trigger";
}

}  // namespace
