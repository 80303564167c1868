// Riding the skate park: grinds, the ramp trail, the crashes that end the park, the controls
// block before the finish and the prize box.
#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/animation/animator.h"
#include "engine/physics/layers.h"
#include "track/bonus/skatepark_block_controls.h"
#include "track/obstacles/set_ramp_animation.h"
#include "skate_park_fixture.h"

namespace test {
namespace {

// The tests drive the park two ways: by broadcasting the runner's events themselves, or by moving
// the runner and calling the hit and trigger handlers directly. The results are then read from the
// rig, the park's particles, the analytics and the rules.
class SkateParkRiding : public SkateParkTest {
protected:
    SkateParkRiding() {
        Enter();
        // What the run rules handled on the way into the park is dropped, so a later
        // handled.empty() speaks of the test's own actions alone.
        rules->handled.clear();
    }

    // A box the test places in the park, on the obstacle layer unless told otherwise.
    engine::GameObject* Piece(const char* name, const engine::Vector3& center, const engine::Vector3& size,
                              const char* tag = "", const char* layer = "Obstacle") {
        engine::GameObject* object = Box(name, center, size, layer);
        object->SetTag(tag);
        return object;
    }
    // The runner held in the air above its place, as after a jump.
    void Airborne() {
        // The rules made here carry no jump speed of their own.
        runner->SetJumpSpeed(10.0f);
        // A failed ASSERT in this helper returns from the helper, not from the test that called
        // it; the test goes on with the failure recorded.
        ASSERT_TRUE(runner->Jump(false));
        Steps(4);
        ASSERT_FALSE(motor->isGrounded());
    }
    // The loss has to be the newest analytics event, so a park that logged something after it does
    // not count as lost. back() needs a non-empty list, which entering the park provides with
    // bonus_initialized.
    bool Lost() {
        return AnalyticsEvents().back() == "bonus_lost" && runner->isDead() && !Solid();
    }
};

TEST_F(SkateParkRiding, LandingOnAGrindSurfaceGrindsWithSparksAndAnyLandingEndsTheRampTrail) {
    engine::GameObject* rail = Piece("Rail", {0, 0, 0}, {1, 1, 1}, "Fistable");
    engine::GameObject* ground = Piece("Ground", {0, 0, 0}, {1, 1, 1});
    struct Case {
        engine::GameObject* floor;
        bool grinding;
    };
    // The order matters: the rail comes back after the ground to show a grind can start again, and
    // the null floor comes right after a rail so that there is a grind for it to end.
    for (const Case& c : {Case{rail, true}, Case{ground, false}, Case{rail, true}, Case{nullptr, false}}) {
        // Each landing hides the trail, so it is switched on again every round; otherwise the last
        // check of the loop would pass without the landing doing anything.
        park()->SetInRamp(true);
        EXPECT_TRUE(park()->trailRamp()->activeSelf());
        // The landing is sent as an event, so the boxes can all lie at the origin: where they
        // stand plays no part here, and it is the Fistable tag that makes a floor a grind.
        Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, c.floor);
        EXPECT_EQ(park()->Fisting(), c.grinding);
        EXPECT_EQ(rig->SkateFist(), c.grinding);
        EXPECT_EQ(park()->fistParticles()->activeSelf(), c.grinding);
        EXPECT_FALSE(park()->trailRamp()->activeSelf());
    }
    EXPECT_TRUE(rules->handled.empty()) << "the run rules hear no landing in the park";
}

TEST_F(SkateParkRiding, AJumpEndsTheSparksAndALaneChangeInTheAirLooksAheadForARail) {
    Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded,
                                              Piece("Rail", {0, 0, 0}, {1, 1, 1}, "Fistable"));
    Messenger::Broadcast<>(TovoEvent::CharacterEvents::Jumped);
    EXPECT_FALSE(park()->fistParticles()->activeSelf());

    Airborne();
    const engine::Vector3 at = Position();
    // The box spans 11 to 15 units ahead of the runner and x from 2 to 4, around the right lane's
    // 3. Its top is half a unit below the runner's position, since the centre is 1 below and the
    // box is 1 high.
    engine::GameObject* block = Piece("Block", {3.0f, at.y - 1.0f, at.z + 13.0f}, {2, 1, 4});
    Steps(1);
    // A plain box ahead in the lane it moves to: the grind flag is cleared.
    rig->SetSkateFist(true);
    // The lane change looks ahead within the call itself: the flag is checked with no frame in
    // between.
    runner->MoveRight();
    EXPECT_FALSE(rig->SkateFist());
    EXPECT_EQ(runner->armature()->animator()->GetInteger("CurrentLane"), 1);
    // A rail there: the grind starts once the runner falls fast enough.
    world.DestroyImmediate(block);
    // The rail takes the very place of the block, which had to be destroyed first, so the tag is
    // what changes the outcome.
    Piece("Rail", {3.0f, at.y - 1.0f, at.z + 13.0f}, {2, 1, 4}, "Fistable");
    Steps(1);
    rig->SetSkateFist(false);
    // The runner is in lane 1 already, so this time the event is sent alone. The flag was put to
    // false before it, so a true one later comes from this look ahead.
    Messenger::Broadcast<>(TovoEvent::CharacterEvents::MovedRight);
    EXPECT_FALSE(rig->SkateFist()) << "not before the end of the frame";
    // The wait ends at the flag or at a fall speed of 5, whichever comes first; the extra frame
    // leaves room for the grind to follow the speed.
    ASSERT_TRUE(StepUntil([this] { return rig->SkateFist() || motor->velocity().y <= -5.0f; }));
    Steps(1);
    EXPECT_TRUE(rig->SkateFist());
}

TEST_F(SkateParkRiding, AFrontCrashHitsHarderUnderTheRunnersHeightAndEndsThePark) {
    struct Case {
        float runnerY;
        float boxHeight;  // standing at the runner's height, just ahead of it
        float capsule;
        // Expected impact: -2.5 is the harder hit, -0.5 the ordinary one.
        float forward;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 2.0f, -2.5f},  // top at 1, below the capsule's 2
        {0.0f, 1.5f, 2.0f, -0.5f},  // 1.5 rounds to 2: not below
        {0.0f, 2.5f, 3.0f, -2.5f},  // 2.5 rounds half to even, to 2: below 3
        {0.0f, 3.5f, 4.0f, -0.5f},  // 3.5 rounds to 4: not below
        {0.0f, 4.0f, 2.0f, -0.5f},
        {5.0f, 1.0f, 2.0f, -0.5f},  // the half-size, seen as a point from the runner, lies below it
    };
    // Kept for its address alone: after the crash it is compared with the current spawner and not
    // dereferenced.
    const Spawner* parkSpawner = rules->spawnerInstance();
    for (const Case& c : cases) {
        // The crash before left the runner dead; it is brought back so that each case starts with
        // a living one.
        runner->SetIsDead(false);
        const engine::Vector3 at = Position();
        runner->transform().SetPosition({at.x, c.runnerY, at.z});
        motor->SetHeight(c.capsule);
        // The centre is half the height above runnerY, so the box stands on the runner's level: a
        // height of 2.5 at runnerY 0 gives a centre of 1.25 and a top of 2.5.
        engine::GameObject* wall = Piece("Wall", {at.x, c.runnerY + c.boxHeight / 2.0f, at.z + 1.0f}, {2.0f, c.boxHeight, 0.5f});
        Front(*wall);
        EXPECT_FLOAT_EQ(rig->lastForwardImpact(), c.forward) << c.runnerY << " " << c.boxHeight;
        EXPECT_FLOAT_EQ(rig->lastSideImpact(), 0.0f);
        world.DestroyImmediate(wall);
    }
    EXPECT_TRUE(Lost());
    EXPECT_EQ(pause.shown.back(), false);
    Steps(1);
    EXPECT_EQ(park()->fistParticles(), nullptr) << "sparks and trail go with the crash";
    EXPECT_EQ(park()->trailRamp(), nullptr);
    EXPECT_NE(rules->spawnerInstance(), parkSpawner) << "the park ends at once";
    EXPECT_TRUE(rules->handled.empty());
    EXPECT_EQ(std::count(events.heard().begin(), events.heard().end(), "Lose"), 0) << "never a revive";
}

TEST_F(SkateParkRiding, OnlyASideScrapeOnAnObstacleCrashesTowardsItsSide) {
    // The wall lies on the Obstacle layer by default, so the layer alone does not turn a side hit
    // into a crash.
    Side(*Piece("Wall", Position() + engine::Vector3{1.5f, 1.0f, 0.0f}, {0.5f, 2.0f, 5.0f}), 2.0f);
    EXPECT_EQ(rig->CountOf("Crash"), 0) << "a wall is part of the ride";
    EXPECT_FALSE(runner->isDead());

    const struct {
        float relativeX;
        float side;
    } cases[] = {{2.0f, 1.0f}, {0.0f, 1.0f}, {-1.0f, -1.0f}};
    // The car stands 3 units to the right in every case, so the side comes from relativeX and not
    // from the car's place. Only its sign counts: 2 gives 1, -1 gives -1, and 0 falls to the
    // positive side.
    for (const auto& c : cases) {
        runner->SetIsDead(false);
        Side(Obstacle("Car", Position() + engine::Vector3{3.0f, 0.0f, 0.0f})->gameObject(), c.relativeX);
        EXPECT_FLOAT_EQ(rig->lastSideImpact(), c.side) << c.relativeX;
        EXPECT_FLOAT_EQ(rig->lastForwardImpact(), 0.0f);
    }
    EXPECT_TRUE(Lost());
    EXPECT_TRUE(rules->handled.empty());
}

TEST_F(SkateParkRiding, ARampShowsTheTrailOnlyInAPark) {
    // The ramp stands 20 units off to the side, and the trigger is called by hand, so the runner's
    // own ride does not set it off.
    auto* ramp = Piece("Ramp", {20, 0, 0}, {2, 1, 2})->AddComponent<SetRampAnimation>();
    engine::GameObject* stranger = Piece("Ball", {0, 0, 0}, {1, 1, 1});
    ramp->OnTriggerEnter(*stranger->GetComponent<engine::Collider>());
    EXPECT_FALSE(park()->trailRamp()->activeSelf()) << "only the runner's collider counts";
    engine::Collider* capsule = runner->gameObject().GetComponentInChildren<engine::CapsuleCollider>();
    ramp->OnTriggerEnter(*capsule);
    EXPECT_TRUE(park()->trailRamp()->activeSelf());

    rules->DisableBonus(std::nullopt);
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); }));
    // The same call that showed the trail now ends in a log message, because the rules no longer
    // run a bonus.
    ramp->OnTriggerEnter(*capsule);
    EXPECT_TRUE(log.Contains("not a skate park"));
}

TEST_F(SkateParkRiding, TheControlsBlockSteersToTheCentreAndTakesTheSwipes) {
    ReadControls::SetInputCheck(ReadControls::kAllGestures);
    // The runner leaves the centre and the mask is opened beforehand, so that lane 0 and an empty
    // mask at the end are the block's doing.
    runner->MoveRight();
    auto* block = Piece("Block", {20, 0, 0}, {9, 3, 1})->AddComponent<SkateparkBlockControls>();
    block->OnTriggerEnter(*Piece("Ball", {0, 0, 0}, {1, 1, 1})->GetComponent<engine::Collider>());
    EXPECT_EQ(block->character(), nullptr);
    EXPECT_EQ(Mask(), ReadControls::kAllGestures);
    block->OnTriggerEnter(*runner->gameObject().GetComponentInChildren<engine::CapsuleCollider>());
    EXPECT_EQ(block->character(), runner);
    EXPECT_EQ(Mask(), Flag::None);
    EXPECT_FLOAT_EQ(runner->currentLane(), 0.0f);
}

TEST_F(SkateParkRiding, ThePrizeBoxPaysThenEndsTheParkAsAWin) {
    int paid = 0;
    // The payment callback runs inside the call: paid is 1 before any frame passes. The park
    // itself closes over later frames, hence the wait below.
    park()->OnCharacterChestAcquired(Callback<>::Bind(this, [&paid] { ++paid; }));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"bonus_initialized", "bonus_win"}));
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); }));
    EXPECT_FALSE(runner->isDead());
}

}  // namespace
}  // namespace test
