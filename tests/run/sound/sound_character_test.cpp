/*
 * Exercises the runner's sound component in a test world and reads back from the audio recorder
 * which clips were heard on which source. Most tests broadcast game events through Messenger, as
 * the game does; footsteps are also raised by direct PlayStep calls. The component keeps state
 * between events (step counters, a crouch waiting for the landing, hooks, volumes), so the order
 * of broadcasts inside a test is part of what it checks. Recordings pile up over a test as well,
 * so tests clear the recorder wherever earlier sounds would blur a count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/audio_id.h"
#include "run/pickups/chest_bone.h"
#include "run/rules/revive_type.h"
#include "run_sound_fixture.h"
#include "track/obstacles/coco_controller.h"

namespace {

using test::RunSoundTest;
using Character = TovoEvent::CharacterEvents;
using GameState = TovoEvent::GameStateEvents;
using Strings = std::vector<std::string>;

// Counts the calls of a hook handler.
class HookCounter : public engine::Component {
    ENGINE_COMPONENT(HookCounter)
public:
    int calls = 0;
    void Count() { ++calls; }
    // Builds an equal callback on each call, bound to this object and Count, which is how
    // Remove(counter.Handler()) can match what Add was given.
    Callback<> Handler() { return Callback<>::Bind<&HookCounter::Count>(this); }
};

class SoundCharacterTest : public RunSoundTest {
protected:
    // The object is bare apart from its name, so the name alone tells the component which pair of
    // step clips to use.
    void Floor(const std::string& name) {
        engine::GameObject* floor = world.CreateGameObject(name);
        Messenger::Broadcast<engine::GameObject*>(Character::ChangedPlatform, floor);
    }
    void Landed() { Messenger::Broadcast<engine::GameObject*>(Character::Grounded, nullptr); }
    // The id goes into the animator before the broadcast, because the event itself carries no
    // payload and the choice of sound depends on that id.
    void Crouch(int animationId) {
        animator().SetInteger("animationId", animationId);
        Messenger::Broadcast<>(Character::Crouched);
    }
    // Each call makes a new object, so a counter starts at 0 and never sees the calls of an
    // earlier case.
    HookCounter& Counter() { return *world.CreateGameObject("Hook")->AddComponent<HookCounter>(); }
    void FrontHit(engine::GameObject* object) {
        engine::Collision collision;
        collision.gameObject = object;
        Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, collision);
    }
};

TEST_F(SoundCharacterTest, TheRunnerHoldsItsRigsSoundComponent) {
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(&sound->gameObject(), &runner->armature()->gameObject());
    ASSERT_NE(sound->soundDatabase(), nullptr);
    EXPECT_FALSE(sound->soundDatabase()->data().empty());
}

// Passes false to the fixture so that no sound manager exists when the runner comes up.
class NoManagerTest : public RunSoundTest {
protected:
    NoManagerTest() : RunSoundTest(false) {}
};

TEST_F(NoManagerTest, WithoutASoundManagerTheComponentRemovesItselfAndTheRunnerStays) {
    Steps(1);
    EXPECT_EQ(runner->soundCharacter(), nullptr);
    EXPECT_TRUE(runner->IsAlive());
    // The runner's events are still raised after the removal: they must find no sound handler and
    // play nothing.
    Messenger::Broadcast<>(Character::Jumped);
    Messenger::Broadcast<>(Character::MovedLeft);
    EXPECT_TRUE(AllPlayed().empty());
}

TEST_F(SoundCharacterTest, FootstepsAlternateFromBAndTheSewerPairKeepsItsOwnCounter) {
    sound->PlayStep(0);
    sound->PlayStep(0);
    sound->PlayStep(0);
    // Three normal steps leave an odd count, so a counter shared by both pairs would start the
    // sewer pair with A. Expecting StepSewerB here is what shows that the counters are separate.
    Floor("Street_Alcantarilla_02");
    sound->PlayStep(0);
    sound->PlayStep(0);
    Floor("Floor");
    // The normal pair resumes where its counter stood: after B, A, B comes A.
    sound->PlayStep(0);
    EXPECT_EQ(Played("Steps"), (Strings{"StepB", "StepA", "StepB", "StepSewerB", "StepSewerA", "StepA"}));
}

TEST_F(SoundCharacterTest, AStepIsHeardOnlyWhenNoFullLayerAboveItsOwnCoversIt) {
    struct Case {
        float layer1;
        float layer2;
        int stepLayer;
        bool heard;
    };
    // A layer covers the ones below it only at weight 1, so 0.99 and 0.999 still let the lower
    // step through. A layer never covers its own step: with weights 1 and 0, a step of layer 1 is
    // heard while one of layer 0 is not.
    const Case cases[] = {
        {0.0f, 0.0f, 0, true},   {0.0f, 1.0f, 0, false},  {0.0f, 1.0f, 1, false}, {0.0f, 1.0f, 2, true},
        {1.0f, 0.0f, 0, false},  {1.0f, 0.0f, 1, true},   {0.99f, 0.0f, 0, true}, {0.0f, 0.999f, 1, true},
        {1.0f, 1.0f, 3, true},
    };
    for (const Case& c : cases) {
        recorder().Clear();
        // Weights stay on the animator between cases, so both are set each time, zeros included.
        animator().SetLayerWeight(1, c.layer1);
        animator().SetLayerWeight(2, c.layer2);
        sound->PlayStep(c.stepLayer);
        EXPECT_EQ(Played("Steps").size(), c.heard ? 1U : 0U)
            << "weights " << c.layer1 << ", " << c.layer2 << ", step of layer " << c.stepLayer;
    }
}

TEST_F(SoundCharacterTest, TheRunAnimationsFootstepEventsPlayTheSteps) {
    // The rig runs from its first frame; 1 s of the run loop holds several steps.
    Steps(50);
    const Strings steps = Played("Steps");
    // Three steps are the fewest that show both changes, B to A and A back to B.
    ASSERT_GE(steps.size(), 3U);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], i % 2 == 0 ? "StepB" : "StepA") << i;
}

TEST_F(SoundCharacterTest, HooksReplaceTheRunnersOwnSoundsWhileTheyHoldAHandler) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop reach each hook of the component.
        ZK2::Sound::ActionHook ZK2::Sound::SoundCharacter::*hook;
        // Takes the component because a step is raised by calling it; the other cases ignore the
        // argument and broadcast.
        void (*raise)(ZK2::Sound::SoundCharacter&);
        const char* source;
        const char* clip;
    };
    const Case cases[] = {
        {"jump", &ZK2::Sound::SoundCharacter::onJump, [](auto&) { Messenger::Broadcast<>(Character::Jumped); }, "Jump",
         "Jump"},
        {"move", &ZK2::Sound::SoundCharacter::onMoveSide, [](auto&) { Messenger::Broadcast<>(Character::MovedRight); },
         "MoveSide", "MoveSide"},
        {"side", &ZK2::Sound::SoundCharacter::onSideCollision,
         [](auto&) { Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Side, engine::Collision{}); },
         "Collision", "CollisionSide"},
        {"front", &ZK2::Sound::SoundCharacter::onFrontCollision,
         [](auto&) { Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, engine::Collision{}); },
         "Collision", "CollisionFront"},
        {"step", &ZK2::Sound::SoundCharacter::onStep, [](auto& s) { s.PlayStep(0); }, "Steps", "StepB"},
    };
    for (const Case& c : cases) {
        recorder().Clear();
        HookCounter& counter = Counter();
        (sound->*c.hook).Add(counter.Handler());
        c.raise(*sound);
        EXPECT_EQ(counter.calls, 1) << c.name;
        EXPECT_TRUE(Played(c.source).empty()) << c.name;
        (sound->*c.hook).Remove(counter.Handler());
        // The same trigger again with the handler gone: the count stays at 1 and the runner's clip
        // is now the only one on its source. In the step case that clip is StepB, so the hooked
        // step before it did not advance the B/A counter.
        c.raise(*sound);
        EXPECT_EQ(counter.calls, 1) << c.name;
        EXPECT_EQ(Played(c.source), Strings{c.clip}) << c.name;
        // Ends the airborne state that the jump case leaves behind, so that the next case starts
        // on the ground.
        Landed();
    }
}

TEST_F(SoundCharacterTest, TheBootsPropTakesOverTheFootstepsWhileItIsWorn) {
    const engine::GameObject* prop = world.resources().LoadTemplate("Prefabs/Pickups/BootsProp");
    ASSERT_NE(prop, nullptr);
    engine::GameObject* boots = world.Instantiate(*prop, &runner->transform());
    Steps(1);
    recorder().Clear();
    sound->PlayStep(0);
    sound->PlayStep(0);
    EXPECT_TRUE(Played("Steps").empty());
    // The boots record a Play on their own source named "Step", not on the runner's "Steps".
    const auto bootSteps = recorder().Find(engine::AudioEventKind::Play, "Step");
    ASSERT_EQ(bootSteps.size(), 2U);
    EXPECT_EQ(bootSteps[0].clip, "StepBootA");
    world.Destroy(boots);
    // Destroy is followed by a step before the check, which gives the prop time to go and release
    // the footsteps.
    Steps(1);
    recorder().Clear();
    sound->PlayStep(0);
    EXPECT_EQ(Played("Steps"), Strings{"StepB"});
}

TEST_F(SoundCharacterTest, ACrouchPlaysTheChosenSoundOnlyForTheListedSlides) {
    // The runner template lists the slides 1 and 2 with CrouchA.
    Crouch(1);
    // Ids 0 and 7 are not on the list and stay silent, so four crouches give two clips.
    Crouch(0);
    Crouch(2);
    Crouch(7);
    EXPECT_EQ(Played("Crouch"), (Strings{"CrouchA", "CrouchA"}));
}

TEST_F(SoundCharacterTest, ACrouchInTheAirWaitsForTheLandingAlsoOverABoardsCrouchHook) {
    HookCounter& board = Counter();
    sound->onCrouch.Add(board.Handler());
    Messenger::Broadcast<>(Character::Jumped);
    Crouch(1);
    EXPECT_TRUE(Played("Crouch").empty());
    Landed();
    // Deferred to the landing: the runner's own sound, and the hook is not asked.
    EXPECT_EQ(Played("Crouch"), Strings{"CrouchA"});
    EXPECT_EQ(board.calls, 0);
    // The first landing used up the waiting crouch; a second one must not play it again.
    Landed();
    EXPECT_EQ(Played("Crouch").size(), 1U);
    // On the ground the hook plays instead.
    Crouch(1);
    EXPECT_EQ(board.calls, 1);
    EXPECT_EQ(Played("Crouch").size(), 1U);
}

TEST_F(SoundCharacterTest, AFrontHitOnTheCrocodilePlaysItsOwnSound) {
    engine::GameObject* crocodile = world.CreateGameObject("Coco");
    crocodile->AddComponent<CocoController>();
    FrontHit(crocodile);
    FrontHit(world.CreateGameObject("Car"));
    // A hit without an object falls back to the plain front sound.
    FrontHit(nullptr);
    EXPECT_EQ(Played("Collision"), (Strings{"CollisionCocodrilo", "CollisionFront", "CollisionFront"}));
}

TEST_F(SoundCharacterTest, ReviveAndPowerPunchPlayOnTheirSources) {
    for (const ReviveType type : {ReviveType::Coins, ReviveType::RewardedAd, ReviveType::NotSet}) {
        Messenger::Broadcast<ReviveType>(GameState::Revive, type);
    }
    // The punch sound needs no collectable, so null is enough.
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::PowerPunch, nullptr);
    EXPECT_EQ(Played("Revive"), (Strings{"Revive", "Revive", "Revive"}));
    EXPECT_EQ(Played("Boomerang"), Strings{"ThrowBoomerang"});
}

TEST_F(SoundCharacterTest, PauseGameOverAndAbortSilenceFiveSourcesUntilTheGameResumes) {
    const char* const silenced[] = {"MoveSide", "Crouch", "Collision", "Steps", "Revive"};
    // Each round ends with GameResumed, so the next event starts from full volume and is proved on
    // its own.
    for (const std::uint32_t event : {GameState::GamePaused, GameState::GameOver, GameState::GameAborted}) {
        Messenger::Broadcast<>(event);
        for (const char* name : silenced) EXPECT_EQ(Source(name).volume(), 0.0f) << name;
        EXPECT_EQ(Source("Jump").volume(), 1.0f);
        EXPECT_EQ(Source("Boomerang").volume(), 1.0f);
        recorder().Clear();
        Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins);
        const auto revive = recorder().Find(engine::AudioEventKind::PlayOneShot, "Revive");
        ASSERT_EQ(revive.size(), 1U);
        // Silencing works through the volume: the one-shot is still issued and recorded, but at 0.
        EXPECT_EQ(revive[0].volume, 0.0f);
        Messenger::Broadcast<>(GameState::GameResumed);
        for (const char* name : silenced) EXPECT_EQ(Source(name).volume(), 1.0f) << name;
    }
}

TEST_F(SoundCharacterTest, ReplacedClipsPlayUntilTheDefaultsAreRestored) {
    Tovo::DAO::SoundDataBase set;
    set.data().emplace_back(static_cast<int>(ZK::AudioID::Sound::Character::Jump.mID()));
    // The Jump id now points to the Revive clip, so hearing "Revive" on the Jump source proves the
    // replacement.
    set.data().back().ChangePath("Sounds/Character/Revive");
    sound->ReplaceSoundDataBase(&set);
    // Null here leaves the replaced clips in force, as the next jump shows; the defaults return
    // only with ReplaceDefaultSoundDataBase(nullptr) below.
    sound->ReplaceSoundDataBase(nullptr);
    Messenger::Broadcast<>(Character::Jumped);
    sound->ReplaceDefaultSoundDataBase(nullptr);
    Messenger::Broadcast<>(Character::Jumped);
    EXPECT_EQ(Played("Jump"), (Strings{"Revive", "Jump"}));
    // The manager's working copy and the template's database are not touched.
    EXPECT_EQ(manager->soundDatabase()->GetAudioClipById(ZK::AudioID::Sound::Character::Jump.mID())->name(), "Jump");
}

TEST_F(SoundCharacterTest, AnAudioToFinishPlaysOnceThenLoopsTheFollowUp) {
    engine::AudioClip* const first = world.resources().Load<engine::AudioClip>("Sounds/Character/Jump");
    engine::AudioClip* const loop = world.resources().Load<engine::AudioClip>("Sounds/Character/BoardFlying");
    ASSERT_TRUE(first && loop);
    engine::AudioSource& a = Source("Jump");
    engine::AudioSource& b = Source("Boomerang");
    // Starts out looping to show that the coroutine turns it off; a looping first clip would never
    // end and the follow-up would never start.
    a.SetLoop(true);
    sound->StartCoroutine(sound->ActiveAudioToFinish(&a, first, &b, loop));
    // No step has run yet, so these checks cover what the coroutine does as it is started.
    EXPECT_FALSE(a.loop());
    EXPECT_EQ(a.clip(), first);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    // The cast cuts off the fraction and 3 spare steps make up for it: a clip of 0.51 s at 0.02 s
    // a step gives 25 + 3 = 28 steps.
    Steps(static_cast<int>(first->length() / kStep) + 3);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    EXPECT_TRUE(b.loop());
    EXPECT_EQ(b.clip(), loop);
}

TEST_F(SoundCharacterTest, ItsHandlersLeaveTheDispatcherWithTheComponent) {
    // Only the component goes, while the runner stays. A handler left in Messenger would be called
    // for a destroyed object.
    world.Destroy(sound);
    Steps(1);
    recorder().Clear();
    Messenger::Broadcast<>(Character::Jumped);
    Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins);
    EXPECT_TRUE(AllPlayed().empty());
}

// A worn skate or super board plays its own jump (and the super board its crouch) in place of
// the runner's; once the board goes, the runner's sounds come back.
TEST_F(SoundCharacterTest, AWornBoardTakesOverTheJumpAndCrouchUntilItGoes) {
    struct Case {
        const char* board;
        bool takesCrouch;
    };
    for (const Case c : {Case{"Prefabs/Boards/SkateBoard", false}, Case{"Prefabs/Boards/SuperBoard", true}}) {
        SCOPED_TRACE(c.board);
        const engine::GameObject* source = world.resources().LoadTemplate(c.board);
        ASSERT_NE(source, nullptr);
        engine::GameObject* board = InstantiateOnChest(*runner, *source);
        world.Step();
        recorder().Clear();
        // The crouch comes before the jump, since in the air it would wait for the landing.
        Crouch(1);
        Messenger::Broadcast<>(Character::Jumped);
        EXPECT_TRUE(Played("Jump").empty());
        EXPECT_TRUE(board->transform().Find("Jump")->gameObject().GetComponent<engine::AudioSource>()->isPlaying());
        // The skate board leaves the crouch to the runner, so a clip is expected; with the super
        // board there is none.
        EXPECT_EQ(Played("Crouch").empty(), c.takesCrouch);

        // Removed at once, without a step, so the landing and the next jump already meet the
        // runner without a board.
        world.DestroyImmediate(board);
        Landed();
        recorder().Clear();
        Messenger::Broadcast<>(Character::Jumped);
        EXPECT_EQ(Played("Jump").size(), 1u);
    }
}

}  // namespace
