/*
 * Runs CameraShaker on a bare object and checks that the shake swings around the position held at
 * its start, follows the game's time scale and can be restarted. Offsets are compared with the
 * fixture's origin or read from the shaker directly. The shakes last half a second, which is 30
 * frames.
 */
#include "minigame/camera/camera_shaker.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::CameraShaker;

class Shake : public test::MiniGameWorld {
protected:
    Shake() {
        camera = world.CreateGameObject("Camera");
        camera->transform().SetLocalPosition(origin);
        shaker = camera->AddComponent<CameraShaker>();
    }

    const engine::Vector3 origin{1.0f, 10.0f, -4.0f};
    engine::GameObject* camera = nullptr;
    CameraShaker* shaker = nullptr;
};

TEST_F(Shake, MovesAroundTheOriginalPositionAndReturnsThere) {
    shaker->ShakeCamera(0.5f, 1.0f, 10.0f);
    Steps(1);
    // If the shaker added its offset to the current position, the distance would stay far above
    // the limit. It must write origin plus offset, which overrides this jump on the next frame.
    camera->transform().SetLocalPosition({50.0f, 50.0f, 50.0f});  // a move running beside the shake
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        const engine::Vector3 offset = camera->transform().localPosition() - origin;
        EXPECT_LE(glm::length(offset), 0.75f);
        // The upper bound alone would also hold for a camera that never moved, so some visible
        // offset is required too.
        moved = moved || glm::length(offset) > 1e-4f;
    }
    EXPECT_TRUE(moved);
    Steps(20);
    EXPECT_FALSE(shaker->isShaking());
    // An exact comparison: the end of the shake puts the stored position back and leaves no
    // residue of the last offset.
    EXPECT_EQ(camera->transform().localPosition(), origin);
}

TEST_F(Shake, FreezesWithTheGameAndIsRefusedWhenDisabled) {
    shaker->ShakeCamera(0.5f, 1.0f, 10.0f);
    Steps(3);
    engine::Time::SetTimeScale(0.0f);
    const engine::Vector3 held = shaker->shakeOffset();
    // Twice the length of the shake, so it would have ended if it ran on unscaled time.
    Steps(60);
    EXPECT_TRUE(shaker->isShaking());
    EXPECT_EQ(shaker->shakeOffset(), held);
    engine::Time::SetTimeScale(1.0f);
    Steps(60);
    EXPECT_FALSE(shaker->isShaking());

    shaker->SetEnabled(false);
    shaker->ShakeCamera(0.5f, 1.0f, 10.0f);
    EXPECT_FALSE(shaker->isShaking());
}

TEST_F(Shake, ASecondShakeStartsOverWithNewSeeds) {
    Steps(1);
    engine::Random::InitState(3);
    shaker->ShakeCamera(0.5f, 1.0f, 10.0f);
    Steps(1);
    const engine::Vector3 first = shaker->shakeOffset();
    // The first shake is now 20 frames in. The next one must still produce the offset of a first
    // frame, which shows that its elapsed time starts at zero.
    Steps(19);
    engine::Random::InitState(3);  // the same draws would give the same first offset
    shaker->ShakeCamera(0.5f, 1.0f, 10.0f);
    Steps(1);
    EXPECT_EQ(shaker->shakeOffset(), first);
    // Called without reseeding, so the generator has moved on and the first offset differs.
    shaker->ShakeCamera(0.5f, 1.0f, 10.0f);
    Steps(1);
    EXPECT_NE(shaker->shakeOffset(), first);
    Steps(27);  // the first shake would be over by now
    EXPECT_TRUE(shaker->isShaking());
    // The third shake was at frame 28 of 30 and still running; these frames carry it to 33, past
    // its end.
    Steps(5);
    EXPECT_FALSE(shaker->isShaking());
}

}  // namespace
