/*
 * Lets a follower copy its target's position and checks when that happens and when it does not.
 * The fixture makes both objects and fixes the physics step, because the follower moves in that
 * step and not in each frame.
 */
#include "foundation/util/fallow_target.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "util_world.h"

namespace {

class Following : public util_test::UtilWorld {
protected:
    Following() {
        world.time().fixedDeltaTime = 0.02;
        follower = world.CreateGameObject("Follower")->AddComponent<FallowTarget>();
        target = world.CreateGameObject("Target");
    }

    FallowTarget* follower = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(Following, SetTargetLogsTheTargetAndFollowsInThePhysicsStep) {
    const test::LogCapture log;
    follower->SetTarget(&target->transform());
    ASSERT_EQ(log.lines().size(), 1u);
    // The log joins the method name and the target without a space; the second "Target" is the
    // object's name.
    EXPECT_EQ(log.lines()[0].text, "FallowTarget.SetTargetTarget (Transform)");

    target->transform().SetPosition({3.0f, 1.0f, 7.0f});
    world.Step(0.01);  // no physics step yet
    EXPECT_EQ(follower->transform().position(), engine::Vector3(0.0f));
    // The two steps of 0.01 now add up to the fixed 0.02, so the first physics step runs.
    world.Step(0.01);
    EXPECT_EQ(follower->transform().position(), engine::Vector3(3.0f, 1.0f, 7.0f));
}

TEST_F(Following, NoTargetLeavesItWhereItIs) {
    const test::LogCapture log;
    follower->SetTarget(nullptr);
    EXPECT_EQ(log.lines()[0].text, "FallowTarget.SetTargetnull");
    follower->transform().SetPosition({1.0f, 0.0f, 0.0f});
    world.StepFrames(3);
    EXPECT_EQ(follower->transform().position(), engine::Vector3(1.0f, 0.0f, 0.0f));

    follower->SetTarget(&target->transform());
    // A destroyed target counts as none. It stood at the origin, so a follower still using it
    // would have left x = 1.
    world.DestroyImmediate(target);
    world.StepFrames(3);
    EXPECT_EQ(follower->transform().position(), engine::Vector3(1.0f, 0.0f, 0.0f));
}

}  // namespace
