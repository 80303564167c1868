/*
 * Checks that a spring throws the runner up and, with a positive forward speed, puts a fixed speed
 * in place of the runner's speed chain until landing. The chain here is one source that gives 8,
 * so another reading means that a spring still holds the speed. The tests place a spring, touch
 * it, read the jump before the next step and then run frames until the runner is down.
 */
#include <gtest/gtest.h>

#include "pickups_fixture.h"
#include "run/pickups/spring.h"
#include "run/pickups/spring_handler.h"

namespace {

class SpringHandlerTest : public test::PickupsTest {
protected:
    SpringHandlerTest() {
        handler = Add<SpringHandler>();
        source = world.CreateGameObject("Speed")->AddComponent<test::SpeedSource>();
        source->value = 8.0f;
        runner->AddSpeedGetter(source->OverwriteEntry());
        Steps(1);
    }
    // Hides the fixture's own Place, hence the qualified call. The settings go on the copy before
    // it is touched.
    Spring& Place(float forwardSpeed, float jumpPower = 10.0f, bool disableCrouch = false) {
        Spring& spring = *PickupsTest::Place("Prefabs/Pickups/Spring", {0, 0, 80})->GetComponent<Spring>();
        spring.forwardSpeed = forwardSpeed;
        spring.jumpPower = jumpPower;
        spring.disableCrouch = disableCrouch;
        return spring;
    }
    // The chain changes the float it is given; the starting 1 is seen only if no entry writes over
    // it.
    float Speed() const {
        float speed = 1.0f;
        runner->SpeedGetter()(speed);
        return speed;
    }

    SpringHandler* handler = nullptr;
    test::SpeedSource* source = nullptr;
};

TEST_F(SpringHandlerTest, ASpringHoldsItsForwardSpeedUntilLandingThenTheChainReturns) {
    EXPECT_EQ(handler->collectableEventId(), static_cast<std::int32_t>(TovoEvent::CollectableEvents::Spring));
    Spring& spring = Place(22.0f, 10.0f, true);
    Touch(spring.gameObject());
    EXPECT_TRUE(spring.used());
    EXPECT_TRUE(handler->springJumping());
    EXPECT_EQ(Speed(), 22.0f) << "an assignment, whatever the chain gave";
    // This one entry is the spring's: the source's is put aside and comes back at landing.
    EXPECT_EQ(runner->SpeedGetter().size(), 1u);
    EXPECT_FALSE(motor->isGrounded());
    EXPECT_FALSE(runner->allowCrouch()) << "the spring bars crouching in the air";
    EXPECT_FALSE(motor->allowAirJump());
    EXPECT_EQ(motor->velocity().y, 10.0f);

    StepsUntil([&] { return !handler->springJumping(); });
    EXPECT_TRUE(motor->isGrounded());
    EXPECT_TRUE(runner->allowCrouch());
    EXPECT_EQ(Speed(), 8.0f);
    EXPECT_TRUE(runner->SpeedGetter().Contains(source->OverwriteEntry()));
}

TEST_F(SpringHandlerTest, AUsedSpringIsIgnoredAndANegativeForwardSpeedMakesAPlainJump) {
    Spring& plain = Place(-1.0f, 9.0f);
    Touch(plain.gameObject());
    EXPECT_FALSE(handler->springJumping());
    EXPECT_EQ(motor->velocity().y, 9.0f);
    EXPECT_EQ(Speed(), 8.0f);
    EXPECT_EQ(rig->CountOf("SetRandomJump"), 1);

    StepsUntil([&] { return motor->isGrounded(); });
    // Sent straight to the listeners, past the pickup's trigger, so it is the handler that has to
    // notice the spring is used.
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Spring, plain.GetComponent<Collectable>());
    EXPECT_TRUE(motor->isGrounded()) << "a used spring does nothing";
}

TEST_F(SpringHandlerTest, ASecondSpringInTheAirKeepsTheChainOfBeforeTheFirst) {
    Touch(Place(22.0f).gameObject());
    Steps(5);
    Touch(Place(30.0f, 12.0f).gameObject());
    EXPECT_EQ(Speed(), 30.0f);
    EXPECT_EQ(motor->velocity().y, 12.0f) << "a new jump from vertical speed 0";
    // Had the second spring saved the chain it found, landing would bring back 22 instead of 8.
    const int frames = StepsUntil([&] { return !handler->springJumping(); });
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(Speed(), 8.0f);
    EXPECT_EQ(runner->SpeedGetter().size(), 1u);
}

}  // namespace
