/*
 * Checks how coins raise the mixer's "pitchCoin" value and when it falls back. A jump, a jetpack
 * and a magnet each hold one count in numberObjPitch; coins collected meanwhile raise the pitch,
 * and it returns to its base once the count is 0. A magnet also lets it fall back when coins come
 * too slowly, and a loss clears everything at once. The tests steer this with broadcasts and real
 * jumps, then read the mixer and the count. The fixture creates the rules before the sound and
 * runs one step, so the sound has subscribed before a test begins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/collectable_type.h"
#include "run/rules/game_rules.h"
#include "run/sound/coins_sound.h"
#include "run_sound_fixture.h"

namespace {

using test::RunSoundTest;

// Rules that only name the fixture's runner, so the coin pitch can watch its motor.
class RunnerRules : public GameRules {
    ENGINE_COMPONENT(RunnerRules)
public:
    engine::Ref<ZorvikCharacter> runner;
    ZorvikCharacter* character() const override { return runner.Get(); }
};

class CoinsSoundTest : public RunSoundTest {
protected:
    static constexpr float kStepUp = 0.1f;
    static constexpr float kCeiling = 1.25f;

    CoinsSoundTest() {
        world.CreateGameObject("Rules")->AddComponent<RunnerRules>()->runner = runner;
        coins = &MakeCoinsSound(TovoEvent::CollectableEvents::Coin);
        Steps(1);
    }

    CoinsSound& MakeCoinsSound(const std::uint32_t eventId) {
        auto* sound = world.CreateGameObject("CoinsSound")->AddComponent<CoinsSound>();
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Get<CoinsSound>();
        // The fields are set by name through the type registry, before the first step. std::any
        // keeps the exact type it is given, so the mixer is wrapped in a Ref here instead of being
        // passed as a plain pointer.
        type->FindField("m_audioMixer")->set(*sound, std::any(engine::Ref<engine::AudioMixer>(&mixer())));
        type->FindField("m_eventID")->set(*sound, std::any(eventId));
        type->FindField("m_increasePitch")->set(*sound, std::any(kStepUp));
        type->FindField("m_maxPitch")->set(*sound, std::any(kCeiling));
        return *sound;
    }
    engine::AudioMixer& mixer() { return *world.resources().Load<engine::AudioMixer>("Audio/MainMixer"); }
    float Pitch() {
        // NAN compares unequal to every number, so if the parameter cannot be read, the caller's
        // comparison fails too.
        float pitch = NAN;
        EXPECT_TRUE(mixer().GetFloat("pitchCoin", pitch));
        return pitch;
    }
    static void Coin() { Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Coin, nullptr); }
    static void Timer(CollectableType type, float seconds) {
        Messenger::Broadcast<CollectableType, float>(TovoEvent::CollectableEvents::CollectableTimerSet, type, seconds);
    }
    void Jump() { ASSERT_TRUE(runner->Jump(true)); }
    // Frames until the runner has landed again.
    void UntilLanded() {
        // Two steps take the runner off the ground first; otherwise the loop could end at once on
        // the contact from before the jump.
        Steps(2);
        for (int i = 0; i < 300 && !motor->isGrounded(); ++i) Steps(1);
        ASSERT_TRUE(motor->isGrounded());
    }

    CoinsSound* coins = nullptr;
};

// The base is 1.0 and a coin on the ground leaves it there. During the jump two coins give 1.1 and
// 1.2, and the pitch holds through the landing until the delayed count brings it back.
TEST_F(CoinsSoundTest, CoinsOfAJumpRaiseThePitchUntilTheLandingAndABitMore) {
    EXPECT_FLOAT_EQ(coins->pitchOriginal(), 1.0f);
    Coin();
    EXPECT_FLOAT_EQ(Pitch(), 1.0f) << "on the ground a coin keeps the pitch";
    Jump();
    Coin();
    EXPECT_FLOAT_EQ(Pitch(), 1.0f + kStepUp);
    Coin();
    EXPECT_FLOAT_EQ(Pitch(), 1.0f + 2 * kStepUp);
    // A second jump signal before the landing does not count twice.
    Messenger::Broadcast<>(TovoEvent::CharacterEvents::Jumped);
    EXPECT_EQ(coins->numberObjPitch(), 1);
    UntilLanded();
    EXPECT_FLOAT_EQ(Pitch(), 1.0f + 2 * kStepUp) << "the landing counts 0.02 s later";
    Steps(2);
    EXPECT_FLOAT_EQ(Pitch(), 1.0f);
    EXPECT_EQ(coins->numberObjPitch(), 0);
    EXPECT_FALSE(coins->CheckPitchJump());
}

// The ceiling is tested before a raise and does not cap the result: at 1.2 the pitch is still
// below 1.25, so the third coin lifts it to 1.3, and the other three change nothing.
TEST_F(CoinsSoundTest, ThePitchStopsRisingOnceItReachesTheCeiling) {
    Timer(CollectableType::Jetpack, 10.0f);
    for (int i = 0; i < 6; ++i) Coin();
    // 1.0 + 3 steps passes 1.25 on the last raise, then stays.
    EXPECT_NEAR(Pitch(), 1.0f + 3 * kStepUp, 1e-5f);
}

// Jetpack and jump overlap and make a count of 2. The landing takes one off, so the pitch stays at
// 1.1 until the jetpack ends as well.
TEST_F(CoinsSoundTest, AJumpDuringAJetpackFlightKeepsThePitchUntilTheJetpackEnds) {
    Timer(CollectableType::Jetpack, 10.0f);
    Jump();
    EXPECT_EQ(coins->numberObjPitch(), 2);
    Coin();
    UntilLanded();
    Steps(2);
    EXPECT_EQ(coins->numberObjPitch(), 1);
    EXPECT_FLOAT_EQ(Pitch(), 1.0f + kStepUp);
    // A timer of 0 seconds announces the end of a power-up. The boots hold no count of their own,
    // so the jetpack's end is what brings it to 0.
    Timer(CollectableType::Boots, 0.0f);
    Timer(CollectableType::Jetpack, 0.0f);
    EXPECT_EQ(coins->numberObjPitch(), 0);
    EXPECT_FLOAT_EQ(Pitch(), 1.0f);
    Timer(CollectableType::Jetpack, 0.0f);
    EXPECT_EQ(coins->numberObjPitch(), 0) << "an end without a start counts nothing";
}

TEST_F(CoinsSoundTest, AMagnetRaisesThePitchOnlyWhileCoinsArriveLessThanASecondApart) {
    // Raises nothing by itself but starts the one-second window, so the first coin after the
    // magnet already counts.
    Coin();
    Timer(CollectableType::Magnet, 10.0f);
    Steps(1);
    EXPECT_TRUE(coins->CheckPitchPowerUp());
    Coin();
    EXPECT_FLOAT_EQ(Pitch(), 1.0f + kStepUp);
    // Forty steps stay below the one-second gap, so the next coin adds a second raise.
    Steps(40);
    Coin();
    EXPECT_FLOAT_EQ(Pitch(), 1.0f + 2 * kStepUp);
    // A gap of more than 1 s of real time: back to the base, and the next coin only re-arms.
    world.Step(1.1);
    EXPECT_FALSE(coins->CheckPitchPowerUp());
    EXPECT_FLOAT_EQ(Pitch(), 1.0f);
    Coin();
    EXPECT_FLOAT_EQ(Pitch(), 1.0f);
    Steps(1);
    Coin();
    EXPECT_FLOAT_EQ(Pitch(), 1.0f + kStepUp);
    // The magnet ends: its watch puts the pitch back.
    Timer(CollectableType::Magnet, 0.0f);
    Steps(1);
    EXPECT_EQ(coins->numberObjPitch(), 0);
    EXPECT_FALSE(coins->CheckPitchPowerUp());
    EXPECT_FLOAT_EQ(Pitch(), 1.0f);
}

// The loss drops the count from 2 to 0 while the runner is still in the air. The landing that
// follows belongs to a jump already written off and must not push the count below zero.
TEST_F(CoinsSoundTest, ALossDuringAJumpResetsAtOnceAndTheJumpNeverCountsDown) {
    Timer(CollectableType::Magnet, 10.0f);
    Jump();
    Coin();
    EXPECT_EQ(coins->numberObjPitch(), 2);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
    EXPECT_FLOAT_EQ(Pitch(), 1.0f);
    EXPECT_EQ(coins->numberObjPitch(), 0);
    EXPECT_FALSE(coins->CheckPitchJump());
    EXPECT_FALSE(coins->CheckPitchPowerUp());
    UntilLanded();
    Steps(3);
    EXPECT_EQ(coins->numberObjPitch(), 0);
    // A revived run starts from the base: the next jump counts one again.
    Jump();
    EXPECT_EQ(coins->numberObjPitch(), 1);
}

TEST_F(CoinsSoundTest, AnEventOfAnotherPayloadIsRefusedAtSubscriptionAndLeavesNothingSubscribed) {
    // The fixture's own sound has to go first, so that the refused one is the only coin sound left
    // to react.
    world.Destroy(&coins->gameObject());
    Steps(1);
    log.Clear();
    // Lose carries no payload, and a handler of that kind already holds it.
    int losses = 0;
    const auto lose = Callback<>::Bind(&losses, [&losses] { ++losses; });
    Messenger::AddListener(TovoEvent::GameStateEvents::Lose, lose);
    CoinsSound& wrong = MakeCoinsSound(TovoEvent::GameStateEvents::Lose);
    Steps(1);
    EXPECT_TRUE(log.Contains("inconsistent signature"));
    EXPECT_TRUE(log.Contains("CoinsSound on 'CoinsSound'"));
    // A jump would raise the count to 1 if the handlers subscribed beside the refused one were
    // still in place.
    Jump();
    EXPECT_EQ(wrong.numberObjPitch(), 0) << "its own handlers were taken back";
    EXPECT_NO_THROW(Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose));
    EXPECT_EQ(losses, 1);
    log.Clear();
    world.Destroy(&wrong.gameObject());
    Steps(1);
    EXPECT_FALSE(log.Contains("failed"));
    // The handler refers to a local variable and the messenger outlives this test, so it has to be
    // removed here.
    Messenger::RemoveListener(TovoEvent::GameStateEvents::Lose, lose);
}

}  // namespace
