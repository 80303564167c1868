/*
 * One coin is sent to a target in a scene with a tilted main camera, and its position and rotation
 * are sampled along the way. The call starts a timed sequence of waiting, flying, turning and
 * being destroyed, which advances as frames are stepped.
 */
#include "minigame/items/move_and_give_cash.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::MoveAndGiveCash;

class FlyingCoin : public test::MiniGameWorld {
protected:
    FlyingCoin() {
        engine::GameObject* const camera = world.CreateGameObject("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // The tilt makes the final facing differ from the coin's starting rotation, so the turn
        // can be measured.
        camera->transform().SetEulerAngles({55.0f, 0.0f, 0.0f});
        coin = Make<MoveAndGiveCash>("Coin");
    }
    MoveAndGiveCash* coin = nullptr;
};

TEST_F(FlyingCoin, WaitsThenFliesStraightAndFacesTheCameraAtEightyPercent) {
    // Taken before the flight, because the coin's object is destroyed at the end and the check
    // needs a reference that turns null.
    const engine::Ref<engine::GameObject> object = &coin->gameObject();
    const engine::Vector3 target{-3.37f, 9.5f, 5.4f};
    // The coin ends with its forward axis along the camera's up axis.
    const engine::Quaternion facing = engine::Quat::LookRotation(engine::Camera::main()->transform().up());
    coin->VuelaFelizHijoMio(target, 0.5f, 0.5f, 1);
    Steps(30);
    EXPECT_EQ(object->transform().position(), engine::Vector3(0.0f)) << "still waiting";
    Steps(1 + 12);  // the extra frame, then 0.2 s of flight
    // 0.2 s of a 0.5 s flight is 0.4 of the way, so y is 9.5 * 0.4 = 3.8.
    EXPECT_NEAR(object->transform().position().y, target.y * 0.4f, 1e-3f) << "a straight line";
    EXPECT_GT(engine::Quat::Angle(object->transform().rotation(), facing), 1.0f);
    // 0.4 of 0.5 s is the eighty percent at which the turn is complete.
    Steps(12);  // 0.4 s
    EXPECT_LT(engine::Quat::Angle(object->transform().rotation(), facing), 0.05f);
    // 32 frames of flight are about 0.53 s, just past the arrival.
    Steps(8);
    EXPECT_EQ(object.Get(), nullptr) << "gone on arrival";
}

}  // namespace
