/*
 * Exercises Follower, which carries a character from place to place, turns it, and makes it hop
 * with a tilt on a child pivot. The fixture gives it a linear curve, so a position after n frames
 * is a plain fraction of the distance. A move advances once inside the Move call and then once per
 * frame, which is why many step counts are one lower than the frames they stand for. A new move
 * continues from wherever the last one got to.
 */
#include "minigame/character/follower.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "minigame/character/character_controller.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::CharacterController;
using Zorvik::MiniGame::Follower;

class FollowerMoves : public test::MiniGameWorld {
protected:
    FollowerMoves() {
        character = world.CreateGameObject("Character");
        pivot = world.CreateGameObject("Pivot");
        pivot->transform().SetParent(&character->transform(), false);
        follower = character->AddComponent<Follower>();
        // With a linear curve, 15 of 30 frames is exactly half the way; an eased curve would
        // invalidate the expected positions below.
        follower->SetAnimationCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        // Gives the components their first frame before a test starts moving anything.
        Steps(1);
    }
    engine::Vector3 Position() const { return character->transform().position(); }

    engine::GameObject* character = nullptr;
    engine::GameObject* pivot = nullptr;
    Follower* follower = nullptr;
};

TEST_F(FollowerMoves, AMoveArrivesAfterItsTimeWithTheTurnDoneInTheFirstThird) {
    const engine::Quaternion right = engine::Quat::Euler(0.0f, 90.0f, 0.0f);
    follower->Move({6.0f, 0.0f, 0.0f}, right, 0.5f);  // the first frame counts already
    Steps(9);                                         // 10 of 30 frames: a third of the way
    // 10 / 30 of the distance 6 is 2, while the rotation has already arrived in full.
    EXPECT_NEAR(Position().x, 2.0f, 1e-3f);
    EXPECT_LT(engine::Quat::Angle(character->transform().rotation(), right), 0.05f);
    // One frame inside Move plus 9 plus 20 makes the full 30.
    Steps(20);
    EXPECT_NEAR(Position().x, 6.0f, 1e-4f);
}

TEST_F(FollowerMoves, AMoveCoveredByItsFirstFrameArrivesAtOnce) {
    // One millisecond is shorter than a frame of about 16.7, so the advance made inside Move
    // already reaches the end. The check follows without any Steps.
    follower->Move({1.0f, 0.0f, 0.0f}, engine::Quat::identity, 0.001f);
    EXPECT_NEAR(Position().x, 1.0f, 1e-6f);
}

TEST_F(FollowerMoves, ASecondMoveStartsWhereTheFirstGotTo) {
    follower->Move({6.0f, 0.0f, 0.0f}, 0.5f);
    Steps(14);  // 15 of 30 frames: half way
    follower->Move({6.0f, 0.0f, 6.0f}, 0.5f);
    // The first leg stopped at x 3. The second covers 3 in x and 6 in z over 30 frames, so its
    // first frame adds 0.1 and 0.2.
    EXPECT_NEAR(Position().x, 3.0f + 3.0f / 30.0f, 1e-3f);
    EXPECT_NEAR(Position().z, 0.2f, 1e-3f);
}

// Gives a follower a new leg from its Update, the way the snake's step loop does mid-frame.
class Retarget : public engine::Component {
    ENGINE_COMPONENT(Retarget)
public:
    Follower* follower = nullptr;
    engine::Vector3 target{0.0f};
    // Makes the retarget a single event. Update clears it before calling Move, otherwise a new leg
    // would begin on every frame and none would finish.
    bool armed = false;
    void Update() override {
        if (!armed) return;
        armed = false;
        follower->Move(target, 0.5f);
    }
};

// Here Move is called from an Update while the frame is being processed and the old tween is still
// alive. A second advance in the same frame would put x at 3.2 and z at 0.4 instead of 3.1 and
// 0.2.
TEST_F(FollowerMoves, ALegGivenInsideAFrameAdvancesOnceThatFrameAndOncePerFrameAfter) {
    follower->Move({6.0f, 0.0f, 0.0f}, 0.5f);
    Steps(14);  // half way, the tween still running
    auto* retarget = character->AddComponent<Retarget>();
    retarget->follower = follower;
    retarget->target = {6.0f, 0.0f, 6.0f};
    retarget->armed = true;
    Steps(1);  // the new leg starts at x 3, where the first one got to
    EXPECT_NEAR(Position().x, 3.0f + 3.0f / 30.0f, 1e-3f);
    EXPECT_NEAR(Position().z, 6.0f / 30.0f, 1e-3f);
    Steps(14);  // 15 of the second leg's 30 frames
    // Half of the second leg: 3 + 3 / 2 = 4.5 in x and 6 / 2 = 3 in z. An old tween still running
    // would pull these off.
    EXPECT_NEAR(Position().x, 4.5f, 1e-3f);
    EXPECT_NEAR(Position().z, 3.0f, 1e-3f);
    Steps(15);
    EXPECT_NEAR(Position().x, 6.0f, 1e-4f);
    EXPECT_NEAR(Position().z, 6.0f, 1e-4f);
}

TEST_F(FollowerMoves, MovingInPlaceKeepsTheHeadingAndTravelTurnsToFaceIt) {
    const engine::Quaternion heading = engine::Quat::Euler(0.0f, 45.0f, 0.0f);
    character->transform().SetRotation(heading);
    // The target equals the current position, so there is no direction to face and the heading of
    // 45 degrees must survive.
    follower->Move(Position(), 0.2f);
    Steps(20);
    EXPECT_LT(engine::Quat::Angle(character->transform().rotation(), heading), 0.01f);
    // The target is also 3 higher, but the expected rotation is a pure yaw of 270 degrees toward
    // negative x: height does not tilt the character.
    follower->Move({-4.0f, 3.0f, 0.0f}, 0.2f);
    Steps(20);
    EXPECT_LT(engine::Quat::Angle(character->transform().rotation(), engine::Quat::Euler(0.0f, 270.0f, 0.0f)), 0.05f);
}

TEST_F(FollowerMoves, StandsStillAtTimeScaleZeroAndEndsWhenPaused) {
    follower->Move({6.0f, 0.0f, 0.0f}, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    // Taken after Move has made its first advance, so the value is already a little above zero.
    const float held = Position().x;
    Steps(30);
    EXPECT_EQ(Position().x, held);
    engine::Time::SetTimeScale(1.0f);
    Steps(5);
    // Unlike a zero time scale, which only holds the move, a single frame with pause set ends it.
    // Clearing the flag does not resume the journey, even after 30 more frames.
    follower->pause = true;
    Steps(1);
    const float stopped = Position().x;
    follower->pause = false;
    Steps(30);
    EXPECT_EQ(Position().x, stopped);
}

TEST_F(FollowerMoves, HopsPeakAtThreeThenLandOnTheFloorAndPeakAtPointSix) {
    follower->StartBounce();
    // The top of a hop may fall between two frames, so the extremes are collected over a stretch
    // of frames instead of being read at one moment.
    float highest = 0.0f;
    for (int i = 0; i < 14; ++i) {
        Steps(1);
        highest = std::max(highest, Position().y);
    }
    EXPECT_NEAR(highest, 3.0f, 0.05f);
    float lowest = highest;
    // Covers the way down. The floor is at 0, where the character began.
    for (int i = 0; i < 16; ++i) {
        Steps(1);
        lowest = std::min(lowest, Position().y);
    }
    EXPECT_NEAR(lowest, 0.0f, 1e-4f);
    float secondPeak = 0.0f;
    for (int i = 0; i < 14; ++i) {
        Steps(1);
        secondPeak = std::max(secondPeak, Position().y);
    }
    // The hops after the first are much lower, 0.6 against 3.
    EXPECT_NEAR(secondPeak, 0.6f, 0.05f);
    EXPECT_EQ(Position().x, 0.0f);  // the hop is vertical only
}

TEST_F(FollowerMoves, TheTurnNeverReachesItsTargetAndStraighteningPlaysAMove) {
    // The tilt shows as a local offset of the pivot; the character's own transform is not what is
    // measured here.
    follower->ChangeDirection();
    Steps(40);
    const float offset = glm::length(pivot->transform().localPosition());
    EXPECT_GT(offset, 0.3f);
    // The full offset would be 0.45. Each frame closes part of the remaining gap, so the pivot
    // comes near but must stay measurably short of it.
    EXPECT_LT(offset, 0.45f - 1e-3f);  // about 94 % of the way at 60 frames a second

    auto* const controller = character->AddComponent<CharacterController>();
    EXPECT_EQ(controller->follower(), follower);
    // The way back approaches zero in the same manner, hence a tolerance of 0.05 and not an exact
    // zero.
    follower->StopBounce();
    Steps(40);
    EXPECT_LT(glm::length(pivot->transform().localPosition()), 0.05f);
}

TEST_F(FollowerMoves, HopsLandOnACharacterOfTheirOwnLayerOnly) {
    struct Block {
        const char* name;
        int layer;
        float height;
    };
    // The follower's own collider and a taller block on another layer are not floors.
    character->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    for (const Block& block : {Block{"Standing", 0, 1.0f}, Block{"Other layer", 5, 2.0f}}) {
        engine::GameObject* const below = world.CreateGameObject(block.name);
        below->SetLayer(block.layer);
        // Placing the centre at half the height puts the base at y 0 and the top at the block's
        // height: 1 for the standing character, 2 for the other layer.
        below->transform().SetPosition({0.0f, block.height / 2.0f, 0.0f});
        below->AddComponent<engine::BoxCollider>()->SetSize({1.0f, block.height, 1.0f});
    }
    follower->StartBounce();
    Steps(14);  // the first leg up
    float lowest = Position().y;
    for (int i = 0; i < 14; ++i) {
        Steps(1);
        lowest = std::min(lowest, Position().y);
    }
    EXPECT_GT(lowest, 0.7f);  // stopped on the standing character, within one frame's fall
    // Landing on the block of the other layer would keep the character near 2, and missing both
    // would let it fall toward 0.
    EXPECT_LE(lowest, 1.0f);
    float nextPeak = 0.0f;
    for (int i = 0; i < 14; ++i) {
        Steps(1);
        nextPeak = std::max(nextPeak, Position().y);
    }
    // The hop height of 0.6 counts from the top of the standing character: 1.0 + 0.6.
    EXPECT_NEAR(nextPeak, 1.6f, 0.05f);
}

TEST_F(FollowerMoves, StraighteningANeverHoppedCharacterPlaysARandomMove) {
    auto* const animator = character->AddComponent<engine::Animator>();
    animator->SetController(world.resources().Load<engine::AnimatorController>("Animators/MiniGame/Character"));
    character->AddComponent<CharacterController>();
    // The pivot is displaced by hand because no hop has been started; StopBounce still has an
    // offset to remove.
    pivot->transform().SetLocalPosition({0.3f, 0.0f, 0.0f});
    follower->StopBounce();
    const auto state = [animator] { return animator->GetCurrentAnimatorStateInfo(0).name; };
    // 15 frames are 0.25 s, just before the delayed move may begin.
    Steps(15);
    EXPECT_EQ(state(), "Idle");
    Steps(12);  // 0.3 s have passed
    const std::string moving = state();
    // The move is drawn at random and no seed is set, so any of the three states is accepted.
    EXPECT_TRUE(moving == "Walk" || moving == "Hop" || moving == "Wave") << moving;
    // By now less than a tenth of the 0.3 offset may remain.
    EXPECT_LT(pivot->transform().localPosition().x, 0.3f * 0.1f);
}

}  // namespace
