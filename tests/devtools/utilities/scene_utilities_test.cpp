/*
 * Checks small scene components by their effect on transforms and on a camera. Most tests set the
 * public fields, step the world by 1/60 s frames and compare positions or rotations within a
 * tolerance; the direction maths of the look-at component is also tested alone, without a world.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "devtools/utilities/game_object_with_transform_getter.h"
#include "devtools/utilities/look_at.h"
#include "devtools/utilities/move_forward.h"
#include "devtools/utilities/override_aspect.h"
#include "devtools/utilities/rotate.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "devtools/utilities/utilities_world.h"

namespace {

using SceneUtilities = test::UtilitiesWorld;

TEST(LookAtUp, IsTheUnitVectorToTheTargetOrZeroWhenCloserThanTheLimit) {
    struct Case {
        glm::vec3 from;
        glm::vec3 to;
        glm::vec3 up;
    };
    // From (1,1,1) to (4,5,1) the difference is (3,4,0) with length 5, hence (0.6,0.8,0). The last
    // two pairs are 0.000005 and 0 apart; normalising such a difference would be unstable or
    // divide by zero, so a zero vector is expected.
    for (const Case c : {Case{{0, 0, 0}, {0, 5, 0}, {0, 1, 0}}, Case{{1, 1, 1}, {4, 5, 1}, {0.6f, 0.8f, 0}},
                         Case{{2, 2, 2}, {2, 2, 2.000005f}, {0, 0, 0}}, Case{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}) {
        const glm::vec3 up = LookAt::UpTowards(c.from, c.to);
        EXPECT_NEAR(glm::distance(up, c.up), 0.0f, 1e-5f);
    }
}

TEST_F(SceneUtilities, LookAtPointsTheUpAxisAtItsTargetAfterMovement) {
    engine::GameObject& target = Make("Target");
    target.transform().SetPosition({3, 0, 0});
    auto* const look = Make("Looker").AddComponent<LookAt>();
    look->target = &target;
    Steps(1);
    EXPECT_NEAR(glm::distance(look->transform().up(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    // On the target: the rotation stays as it was.
    target.transform().SetPosition(look->transform().position());
    // The direction is now the zero vector, which gives no rotation to turn to, so the up axis
    // must still be +x.
    Steps(1);
    EXPECT_NEAR(glm::distance(look->transform().up(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(SceneUtilities, MoveForwardGoesAlongItsForwardAxisAndBackToTheStartAfterTheMaximum) {
    engine::GameObject& mover = Make("Mover");
    mover.transform().SetPosition({1, 0, 0});
    mover.transform().SetRotation(engine::Quat::Euler(0, 90, 0));  // forward is +x
    auto* const move = mover.AddComponent<MoveForward>();
    move->speed = 60.0f;  // one unit a frame
    move->maxDistance = 3.5f;
    Steps(3);
    // Three units from x = 1 are still within the maximum of 3.5.
    EXPECT_NEAR(mover.transform().position().x, 4.0f, 1e-3f);
    Steps(1);  // 4 units travelled > 3.5: back at the start
    EXPECT_NEAR(mover.transform().position().x, 1.0f, 1e-3f);
    Steps(1);
    // The travelled distance starts again too; otherwise this step would also end at the start.
    EXPECT_NEAR(mover.transform().position().x, 2.0f, 1e-3f);
}

TEST_F(SceneUtilities, OverrideAspectSetsTheCameraAspectOnlyWhileOnAndNotZero) {
    engine::GameObject& object = Make("Camera");
    auto* const camera = object.AddComponent<engine::Camera>();
    auto* const aspect = object.AddComponent<OverrideAspect>();
    aspect->desiredAspect = 2.0f;
    Steps(1);
    // The override is off by default, so the wanted 2.0 must not reach the camera yet.
    EXPECT_FLOAT_EQ(camera->aspect, 0.0f);
    aspect->overrideEnabled = true;
    Steps(1);
    EXPECT_FLOAT_EQ(camera->aspect, 2.0f);
    aspect->desiredAspect = 0.0f;
    Steps(1);
    // A wanted aspect of 0 is ignored, and the camera keeps the last value instead of dropping to
    // 0.
    EXPECT_FLOAT_EQ(camera->aspect, 2.0f);
}

TEST_F(SceneUtilities, RotateStartsAtARandomAngleAndTurnsAtItsSpeed) {
    engine::GameObject& object = Make("Spinner");
    auto* const rotate = object.AddComponent<Rotate>();
    rotate->rotationAxis = {0, 1, 0};
    rotate->rotationSpeed = 60.0f;  // a degree a frame
    // The first step lets the random start angle be chosen. It can't be predicted, so the test
    // measures only the turn made after it.
    world.Step(kFrame);
    const glm::quat start = object.transform().localRotation();
    Steps(10);
    // 60 degrees a second over 10 frames of 1/60 s is 10 degrees. Multiplying on the right turns
    // about the object's own axis.
    const glm::quat turned = start * engine::Quat::AngleAxis(10.0f, {0, 1, 0});
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(object.transform().localRotation(), turned)), 1.0f, 1e-4f);
}

TEST_F(SceneUtilities, TheTransformGetterHandsOutItsOwnTransform) {
    engine::GameObject& object = Make("Holder");
    auto* const getter = object.AddComponent<GameObjectWithTransformGetter>();
    EXPECT_EQ(getter->getTransform(), &object.transform());
}

}  // namespace
