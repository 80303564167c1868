/*
 * Checks how the character armature turns game events into parameters and states of its animator.
 * Each test spawns a rig from a JSON template, calls the armature, and reads the result back from
 * the animator, stepping the world where a transition, a delay or a damped value needs time.
 * Parameter names belong to a world and are set by the first armature in it, so the order in which
 * rigs are created matters. Triggers behave differently from values throughout: a transition
 * consumes them, a rebind loses them and a copy leaves them alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/support/rig_fixture.h"
#include "engine/core/time.h"
#include "support/log_capture.h"

namespace {

using engine::Vector3;
using test::FakeName;

// Spawns the standard rig for each test. The readers take the name of the armature's field and let
// FakeName turn it into the parameter name used by the rig's template.
class Armature : public test::RigTest {
protected:
    Armature() {
        armature = Spawn();
        animator = armature->animator();
    }
    float Float(std::string_view field) const { return animator->GetFloat(FakeName(field)); }
    int Int(std::string_view field) const { return animator->GetInteger(FakeName(field)); }
    bool Bool(std::string_view field) const { return animator->GetBool(FakeName(field)); }
    // A trigger reads as a bool until a transition consumes it.
    bool Trigger(std::string_view field) const { return animator->GetBool(FakeName(field)); }
    std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }

    // Both belong to the fixture's world, not to this class, and are set before each test body
    // runs.
    ZK::CharacterArmature* armature = nullptr;
    engine::Animator* animator = nullptr;
};

// The world is never stepped here, so no transition can consume a trigger and all of them can be
// read at the end.
TEST_F(Armature, FindsTheAnimatorOnItsObjectAndWritesEveryParameterByItsName) {
    ASSERT_NE(animator, nullptr);
    test::LogCapture log;
    // The first argument is the side and the second the forward part. The call also fires the
    // crash trigger, so one call writes three parameters.
    armature->Crash(1.0f, -4.5f);
    armature->Balance(0.3f);
    armature->PlayDoubleRewardAnimation();
    armature->Stun(true);
    armature->SetJetpackState(2);
    armature->PlayMultiplayerPositionAnimation(3);
    armature->SetCurrentLane(1);
    armature->SetLastLane(-1);
    armature->SetSkateFist(true);
    armature->SetSkateFistId(4);
    armature->SetSkateJumpId(5);
    armature->SetAnimationId(6);
    armature->OnEnterRamp();
    armature->PlayIntroSkateAnimation();
    armature->PlayLaneSwitchAnimation();
    armature->SetCustomJump(true);
    EXPECT_FLOAT_EQ(Float("sideCrashProperty"), 1.0f);
    EXPECT_FLOAT_EQ(Float("forwardCrashProperty"), -4.5f);
    EXPECT_TRUE(Trigger("crashProperty"));
    EXPECT_TRUE(Bool("balanceProperty"));
    EXPECT_FLOAT_EQ(Float("balanceTiltProperty"), 0.3f);
    EXPECT_TRUE(Bool("doubleRewardStartProperty"));
    EXPECT_TRUE(Trigger("doubleRewardProperty"));
    EXPECT_TRUE(Bool("stunnedProperty"));
    EXPECT_EQ(Int("jetpackStateProperty"), 2);
    EXPECT_EQ(Int("multiplayerPositionProperty"), 3);
    EXPECT_EQ(Int("CurrentLaneProperty"), 1);
    EXPECT_EQ(Int("LastLaneProperty"), -1);
    EXPECT_TRUE(armature->SkateFist());
    EXPECT_EQ(armature->SkateFistId(), 4);
    EXPECT_EQ(armature->skateJumpId(), 5);
    EXPECT_EQ(armature->animationId(), 6);
    EXPECT_TRUE(Trigger("EnterRampProperty"));
    EXPECT_TRUE(Trigger("SkateIntroProperty"));
    EXPECT_TRUE(Trigger("laneSwitchProperty"));
    EXPECT_TRUE(Trigger("CustomJumpProperty"));
    EXPECT_TRUE(log.lines().empty()) << "every name is one of the controller's";

    // The resets put the values back to zero or false, but do not take back a trigger that has
    // already been fired.
    armature->ResetCrashState();
    armature->ResetBalanceState();
    EXPECT_FLOAT_EQ(Float("sideCrashProperty"), 0.0f);
    EXPECT_FLOAT_EQ(Float("forwardCrashProperty"), 0.0f);
    EXPECT_TRUE(Trigger("crashProperty")) << "the reset leaves the trigger alone";
    EXPECT_FALSE(Bool("balanceProperty"));
}

// With false the call is not a way to clear the trigger; it simply does not fire it.
TEST_F(Armature, CustomJumpFalseFiresNothing) {
    armature->SetCustomJump(false);
    EXPECT_FALSE(Trigger("CustomJumpProperty"));
}

// Both poses share one integer: 1 is the record pose, 2 the sad pose and 0 neither. So either stop
// call ends whichever pose is set.
TEST_F(Armature, GameOverPosesWriteTheirValues) {
    struct Case {
        std::function<void(ZK::CharacterArmature&)> call;
        int expected;
    };
    // The order matters: each stop follows a play, so the 0 it expects replaces a 1 or a 2 and is
    // not just the starting value.
    const Case cases[] = {{[](ZK::CharacterArmature& a) { a.PlayRecordAnimation(); }, 1},
                          {[](ZK::CharacterArmature& a) { a.StopRecordAnimation(); }, 0},
                          {[](ZK::CharacterArmature& a) { a.PlaySadAnimation(); }, 2},
                          {[](ZK::CharacterArmature& a) { a.StopSadAnimation(); }, 0}};
    for (const Case& c : cases) {
        c.call(*armature);
        EXPECT_EQ(Int("gameOverProperty"), c.expected);
    }
}

// The fixture's rig came first and fixed the names for this world. The second rig's own "other."
// names are ignored, so its 7 lands in the parameter with the first rig's name and its own stays
// 0.
TEST_F(Armature, ASecondArmatureWithOtherNamesWritesTheFirstArmaturesParameters) {
    data.Write("Prefabs/Other.json", RigTemplate("Other", "other.", "").dump());
    ZK::CharacterArmature* second = Spawn("Prefabs/Other");
    second->SetAnimationId(7);
    engine::Animator* otherAnimator = second->animator();
    EXPECT_EQ(otherAnimator->GetInteger(FakeName("animationIdProperty")), 7);
    EXPECT_EQ(otherAnimator->GetInteger(FakeName("animationIdProperty", "other.")), 0);
}

// The counterpart of the test above: the names are shared within a world but not between worlds.
// The fixture's world already uses its own names, and they must not carry over to this one.
TEST_F(Armature, ArmaturesOfAnotherWorldTakeTheirOwnNames) {
    engine::World other;
    const engine::GameObject* source = other.resources().LoadTemplate("Prefabs/Rig");
    data.Write("Prefabs/Other.json", RigTemplate("Other", "other.", "").dump());
    const engine::GameObject* otherSource = other.resources().LoadTemplate("Prefabs/Other");
    // Created first on purpose, so the "other." names are the ones this world takes. The standard
    // rig that follows must then write under them.
    ZK::CharacterArmature* first = other.Instantiate(*otherSource)->GetComponent<ZK::CharacterArmature>();
    ZK::CharacterArmature* second = other.Instantiate(*source)->GetComponent<ZK::CharacterArmature>();
    second->SetAnimationId(3);
    EXPECT_EQ(second->animator()->GetInteger(FakeName("animationIdProperty", "other.")), 3);
    EXPECT_NE(first, nullptr);
}

TEST_F(Armature, MovementVelocityDampsForwardAndStrafeAndWritesTheRestAsIs) {
    // The strafe of -5 is divided by this 10 and loses its sign, which gives the 0.5 expected
    // below.
    armature->SetMaxLaneSwitchVelocity(10.0f);
    const Vector3 velocity{-5.0f, 2.0f, 12.0f};
    // Damping moves by an amount that depends on the frame's length. Before any step there is no
    // such length, and the first write would not move the value.
    world.Step();  // a frame delta for the damped writes
    float lastForward = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        armature->SetMovementLocalVelocity(velocity);
        const float forward = Float("forwardVelocityProperty");
        // The damped value must rise in each of the 30 frames without going past the 12 it is
        // heading for.
        EXPECT_GT(forward, lastForward) << "frame " << frame;
        EXPECT_LE(forward, 12.0f);
        lastForward = forward;
        // The normalised strafe and the vertical velocity are right from the first frame, since
        // they are written without damping.
        EXPECT_FLOAT_EQ(Float("strafeVelocityNormalizedProperty"), 0.5f);
        EXPECT_FLOAT_EQ(Float("verticalVelocityProperty"), 2.0f);
        world.Step();
    }
    // A damped value comes close to its target but need not reach it, hence the tolerance.
    EXPECT_NEAR(Float("forwardVelocityProperty"), 12.0f, 0.05f);
    EXPECT_NEAR(Float("strafeVelocityProperty"), -5.0f, 0.05f);
    // The armature keeps the velocity as it was given; the damping affects only what the animator
    // sees.
    EXPECT_EQ(armature->movementLocalVelocity(), velocity);
}

// The two calls cover the two bad divisions by a speed of zero: 3 / 0 would be infinite and 0 / 0
// would be NaN. Either would spoil the animator's blending.
TEST_F(Armature, ANormalisedStrafeWithoutALaneSwitchSpeedIsZeroNotNaN) {
    armature->SetMaxLaneSwitchVelocity(0.0f);
    armature->SetMovementLocalVelocity({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(Float("strafeVelocityNormalizedProperty"), 0.0f);
    armature->SetMovementLocalVelocity({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(std::isnan(Float("strafeVelocityNormalizedProperty")));
}

TEST_F(Armature, TurnVelocityIsKeptOnlyWhenItMovesByAtLeastATenThousandth) {
    armature->SetTurnLocalVelocity({1.0f, 0.0f, 0.0f});
    // A change of 0.000005 lies below the limit of 0.0001 and is dropped, so the old vector stays.
    // The later change of 0.001, on another axis, lies above it and is kept.
    armature->SetTurnLocalVelocity({1.0f + 5e-6f, 0.0f, 0.0f});
    EXPECT_EQ(armature->turnLocalVelocity(), Vector3(1.0f, 0.0f, 0.0f));
    armature->SetTurnLocalVelocity({1.0f, 1e-3f, 0.0f});
    EXPECT_EQ(armature->turnLocalVelocity(), Vector3(1.0f, 1e-3f, 0.0f));
}

TEST_F(Armature, GroundStateWritesTheAnimatorOnlyOnChangeAndPoseEveryTime) {
    armature->SetGroundState(1.0f);
    EXPECT_FLOAT_EQ(Float("groundedProperty"), 1.0f);
    // Writes to the animator behind the armature's back. If the next call wrote again, this 0.5
    // would turn back into 1, so its survival shows that the write was skipped.
    animator->SetFloat(FakeName("groundedProperty"), 0.5f);
    armature->SetGroundState(1.0f);
    EXPECT_FLOAT_EQ(Float("groundedProperty"), 0.5f) << "the same value again is not written";
    EXPECT_FLOAT_EQ(armature->groundState(), 1.0f);

    armature->SetVerticalPose(-1.0f);
    animator->SetFloat(FakeName("verticalPoseProperty"), 0.25f);
    armature->SetVerticalPose(-1.0f);
    EXPECT_FLOAT_EQ(armature->verticalPose(), -1.0f);
}

TEST_F(Armature, BodyPartRootIsTheLastEntryWithTheKeyAndNullForAnUnknownKey) {
    // "Head" appears twice, and the later entry, B, must win. The lower-case "head" comes last of
    // all and points to A, so a search that ignored case would give the wrong root.
    engine::Json rig = RigTemplate("Rig", "fake.", R"({"m_bodyBones": [
        {"keyName": "Head", "root": {"ref": "A"}}, {"keyName": "Head", "root": {"ref": "B"}},
        {"keyName": "head", "root": {"ref": "A"}}]})");
    // The children that the refs in the bone list name.
    rig["children"] = engine::Json::array({{{"name", "A"}}, {{"name", "B"}}});
    data.Write("Prefabs/Parts.json", rig.dump());
    const ZK::CharacterArmature* parts = Spawn("Prefabs/Parts");
    const ZK::ArmatureKeyRoot* head = parts->GetBodyPartRoot("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->root->name(), "B");
    EXPECT_EQ(parts->GetBodyPartRoot("Legs"), nullptr);
    EXPECT_EQ(parts->GetAttachment("anything"), nullptr);
}

// Only one callback is kept, so a second call replaces the first. It runs when the animator leaves
// the intro state, not when the end is asked for.
TEST_F(Armature, EndIntroCalledTwiceRunsOnlyTheSecondCallbackOnceWhenTheIntroStateEnds) {
    std::vector<std::string> calls;
    armature->BeginIntroAnimation();
    world.Step();
    EXPECT_EQ(State(), "Intro");
    EXPECT_EQ(armature->introType(), 1);
    armature->EndIntroAnimation(Callback<>::Bind(&calls, [&calls] { calls.push_back("first"); }));
    armature->EndIntroAnimation(Callback<>::Bind(&calls, [&calls] { calls.push_back("second"); }));
    EXPECT_TRUE(calls.empty()) << "the callback waits for the intro state's exit";
    world.Step();
    EXPECT_EQ(State(), "Run");
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    // Calls the end handler once more by hand. Nothing may run, because the callback was cleared
    // when it was used.
    armature->OnIntroAnimationEnded();
    EXPECT_EQ(calls, std::vector<std::string>{"second"}) << "the callback is forgotten after it ran";
}

// Upper bounds are exclusive. A jump count of 3 gives 0 to 2, a slide count of 3 gives 1 or 2, and
// a lane switch from 2 to 5 gives 2 to 4.
TEST_F(Armature, RandomDrawsStayInTheirRangesAndSlideNeverDrawsZero) {
    data.Write("Prefabs/Counts.json", RigTemplate("Rig", "fake.", R"({"m_randomJumpCount": 3, "m_randomSlideCount": 3,
        "m_randomLaneSwitchMin": 2, "m_randomLaneSwitchMax": 5, "m_randomSkateJump": 2, "m_randomSkateFist": 4})")
                                          .dump());
    ZK::CharacterArmature* rig = Spawn("Prefabs/Counts");
    // Each tally has as many places as its upper bound. The range checks in the loop are fatal, so
    // a draw outside the range stops the test before it can index past the end.
    std::vector<int> jumps(3), slides(3), switches(5);
    // Enough draws that a variant within the range is practically sure to turn up, which the
    // tallies below rely on.
    for (int i = 0; i < 300; ++i) {
        rig->SetRandomJump();
        ASSERT_GE(rig->animationId(), 0);
        ASSERT_LT(rig->animationId(), 3);
        ++jumps[static_cast<std::size_t>(rig->animationId())];
        rig->SetRandomSlide();
        ASSERT_GE(rig->animationId(), 1);
        ASSERT_LT(rig->animationId(), 3);
        ++slides[static_cast<std::size_t>(rig->animationId())];
        rig->SetRandomLaneSwitch();
        ASSERT_GE(rig->animationId(), 2);
        ASSERT_LT(rig->animationId(), 5);
        ++switches[static_cast<std::size_t>(rig->animationId())];
        rig->SetSkateRandomJump();
        ASSERT_LT(rig->skateJumpId(), 2);
        rig->SetSkateRandomFist();
        ASSERT_LT(rig->SkateFistId(), 4);
    }
    EXPECT_GT(jumps[0], 0) << "a jump may draw variant 0";
    EXPECT_EQ(slides[0], 0);
    EXPECT_GT(slides[1], 0);
    EXPECT_GT(slides[2], 0);
    // 4 is the highest lane-switch variant that can be drawn, so this shows that the range reaches
    // its top end.
    EXPECT_GT(switches[4], 0);
}

// With an empty range nothing is drawn at random. The jump's range from 0 to 0 gives 0, the
// slide's from 1 to 1 gives 1, and the lane switch's from 3 to 1 gives 3.
TEST_F(Armature, ACountNotAboveItsLowerBoundWritesTheLowerBound) {
    data.Write("Prefabs/Empty.json", RigTemplate("Rig", "fake.", R"({"m_randomJumpCount": 0, "m_randomSlideCount": 1,
        "m_randomLaneSwitchMin": 3, "m_randomLaneSwitchMax": 1})")
                                         .dump());
    ZK::CharacterArmature* rig = Spawn("Prefabs/Empty");
    struct Case {
        std::function<void(ZK::CharacterArmature&)> draw;
        int expected;
    };
    const Case cases[] = {{[](ZK::CharacterArmature& a) { a.SetRandomJump(); }, 0},
                          {[](ZK::CharacterArmature& a) { a.SetRandomSlide(); }, 1},
                          {[](ZK::CharacterArmature& a) { a.SetRandomLaneSwitch(); }, 3}};
    for (const Case& c : cases) {
        // A value that no draw can give, so a call that wrote nothing would be noticed.
        rig->SetAnimationId(-9);
        c.draw(*rig);
        EXPECT_EQ(rig->animationId(), c.expected);
    }
}

// No step is taken between the calls and the checks, so the states must change within the call
// itself. The buying poses play on layer 1 and leave the base layer in its intro.
TEST_F(Armature, FixedStatesPlayAtOnceOnTheLayerThatHoldsThem) {
    armature->PlayBuyBootsAnimation();
    EXPECT_EQ(State(1), "buy-boots");
    EXPECT_EQ(State(0), "Intro");
    armature->PlayBuyChestAnimation();
    EXPECT_EQ(State(1), "buy-chest");
    armature->PlayBuyLegsAnimation();
    EXPECT_EQ(State(1), "buy-legs");
    armature->PlayMissionCompletedAnimation();
    EXPECT_EQ(State(0), "mission-completed-A");
    armature->PlayMultiplayerIdle();
    EXPECT_EQ(State(0), "MultiplayerIdle");
}

// The delay runs on the world's time: 0.005 seconds is too early, and the next step brings the
// total to 0.015, past the hundredth.
TEST_F(Armature, PreRunIdlePlaysAfterAHundredthOfASecondOfGameTime) {
    armature->BeginIntroAnimation();  // holds the intro state
    armature->PlayMultiplayerIdlePreRun();
    EXPECT_EQ(State(), "Intro");
    world.Step(0.005);
    EXPECT_EQ(State(), "Intro");
    world.Step(0.01);
    EXPECT_EQ(State(), "MultiplayerIdle_PreRun");
}

TEST_F(Armature, RebindKeepsValuesWeightsAndStatesButLosesTriggers) {
    // Lets the rig leave the intro, so the base layer is in a state other than its first when it
    // is rebound.
    armature->SetIntroType(0);
    world.Step();
    world.Step(0.5);
    ASSERT_EQ(State(0), "Run");
    // Puts the second layer into a state of its own. The step after it moves both layers on from
    // their start, so the zero times checked at the end are a real change.
    armature->PlayBuyBootsAnimation();
    world.Step(0.5);
    animator->SetLayerWeight(1, 0.75f);
    armature->Crash(-1.0f, -3.5f);
    armature->Stun(true);
    armature->SetJetpackState(2);
    armature->RebindAnimatorBonesPreservingState();
    EXPECT_FLOAT_EQ(Float("sideCrashProperty"), -1.0f);
    EXPECT_FLOAT_EQ(Float("forwardCrashProperty"), -3.5f);
    EXPECT_TRUE(Bool("stunnedProperty"));
    EXPECT_EQ(Int("jetpackStateProperty"), 2);
    // The crash values survive but the trigger does not, so a crash fired just before a rebind is
    // not played after it.
    EXPECT_FALSE(Trigger("crashProperty"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.75f);
    EXPECT_EQ(State(0), "Run");
    EXPECT_EQ(State(1), "buy-boots");
    // The states come back but begin again from their start, as the time within them is not kept.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f);
}

// The source fires a trigger that the target lacks, and the target one that the source lacks. This
// shows both sides of the rule: a trigger is neither copied over nor cleared.
TEST_F(Armature, CopyFromAnimationStateCopiesValuesAndLeavesTriggersAlone) {
    ZK::CharacterArmature* source = Spawn();
    source->Crash(1.0f, -1.5f);
    source->Stun(true);
    source->SetAnimationId(4);
    source->SetMovementLocalVelocity({1.0f, 2.0f, 3.0f});
    armature->PlayLaneSwitchAnimation();
    armature->CopyFromAnimationState(*source);
    EXPECT_FLOAT_EQ(Float("forwardCrashProperty"), -1.5f);
    EXPECT_TRUE(Bool("stunnedProperty"));
    EXPECT_EQ(armature->animationId(), 4);
    EXPECT_FALSE(Trigger("crashProperty"));
    EXPECT_TRUE(Trigger("laneSwitchProperty"));
    // Only animator parameters are copied. The velocity the armature itself keeps is not one of
    // them and stays at zero.
    EXPECT_EQ(armature->movementLocalVelocity(), Vector3(0.0f));
}

// Uses no fixture, because that would spawn a rig with an animator. The character types therefore
// have to be registered here before the component is added.
TEST(ArmatureWithoutAnimator, EveryOperationDoesNothing) {
    RegisterCharacterTypes();
    engine::World world;
    auto* armature = world.CreateGameObject("Bare")->AddComponent<ZK::CharacterArmature>();
    armature->Crash(1.0f, 1.0f);
    armature->SetMovementLocalVelocity({1.0f, 1.0f, 1.0f});
    armature->SetRandomJump();
    armature->PlayMultiplayerIdle();
    armature->RebindAnimatorBonesPreservingState();
    // The random draw had no animator to write to, so the id reads as 0.
    EXPECT_EQ(armature->animationId(), 0);
    EXPECT_EQ(armature->animator(), nullptr);
}

}  // namespace
