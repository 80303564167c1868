// The skate park's way in and out: what the runner loses and wears, the run rules' handlers,
// the intro cut-scene and the controls, and everything given back at the exit.
#include <glm/geometric.hpp>

#include "character/attachment/character_attachment.h"
#include "engine/animation/animator.h"
#include "engine/rendering/camera.h"
#include "foundation/sound/sound_manager.h"
#include "run/boards/board.h"
#include "run/boards/common_board_handler.h"
#include "skate_park_fixture.h"

namespace test {
namespace {

// The helpers read what is in use at the moment of the call, so a test takes a value before entry
// and compares it with the one after.
class SkateParkEntry : public SkateParkTest {
protected:
    const engine::AnimatorController* Controller() const { return runner->armature()->animator()->runtimeAnimatorController(); }
    // An id without a record gives an empty path, so a missing sound fails the comparison and does
    // not stop the test with a null access.
    std::string RunnerSoundPath(int id) const {
        const Tovo::DAO::SoundData* record = runner->soundCharacter()->soundDatabase()->GetDataById(id);
        return record ? record->GetPath() : "";
    }
    // Asks the sound manager for its current database, which the park swaps, so one id names
    // different tracks inside and outside the park.
    static std::string MusicPath(int id) {
        const Tovo::DAO::SoundData* record = ZK::SoundManager::Instance()->musicDataBase()->GetDataById(id);
        return record ? record->GetPath() : "";
    }
    // Known to both sound databases of the runner: its own gives Sounds/Character/MoveSide and the
    // park's gives Sounds/Character/SkateOverStreet.
    static constexpr int kMoveSideSound = 131330;
    static constexpr int kFirstTrack = 65792;
};

TEST_F(SkateParkEntry, InitializingTakesThePowerUpsSwipesAndCrashRulesAway) {
    // Checked before entry, so that the handler's absence at the end is the park's doing.
    ASSERT_NE(runner->gameObject().GetComponentInChildren<ZK::CommonBoardHandler>(), nullptr);
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"Front", "Side", "Grounded"}));
    rules->ActiveBonus(setting);
    EXPECT_EQ(motor->minLaneRestraint(), -1);
    EXPECT_EQ(motor->maxLaneRestraint(), 1);
    EXPECT_EQ(events.heard(), std::vector<std::string>{"EnterBonus"});
    EXPECT_EQ(Mask(), Flag::None);
    EXPECT_TRUE(park()->listenerAdded());
    EXPECT_EQ(OverlayInserts(), 0) << "the tutorial is finished";
    // Read before HandlersPresent() is asked again, because that call sets off the front hit that
    // adds bonus_lost to the list.
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"bonus_initialized"});
    // The park's own rules take the front hit: the park is lost.
    EXPECT_TRUE(HandlersPresent().empty()) << "no collision reaches the run's own crash rules";
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"bonus_initialized", "bonus_lost"}));
    Steps(1);
    EXPECT_EQ(runner->gameObject().GetComponentInChildren<ZK::CommonBoardHandler>(), nullptr) << "the common board handler goes";
}

TEST_F(SkateParkEntry, APendingTutorialShowsItsOverlayAtOnceAndAgainAfterTheCutscene) {
    // A tutorial left half way is still pending, so the overlay comes at entry as well, where a
    // finished one shows nothing yet.
    SetSkateParkPhase(Phase::JumpStep5);
    rules->ActiveBonus(setting);
    EXPECT_EQ(OverlayInserts(), 1);
    ASSERT_TRUE(StepUntil([this] { return IntroObject() == nullptr; }));
    EXPECT_EQ(OverlayInserts(), 2);
    // At 0.02 s a frame this is 2 s, longer than the 1.3 s after which a finished tutorial gets
    // its swipes, so an empty mask here is not just an early reading.
    Steps(100);
    EXPECT_EQ(Mask(), Flag::None) << "no swipe before the first tutorial step";
    EXPECT_EQ(pause.shown, std::vector<bool>{false});
}

TEST_F(SkateParkEntry, AtBlackTheRunnerGetsTheParkLookSoundsAndSkateboard) {
    // The controller, sound and track are read before entry; without these values the checks at
    // black could pass with nothing swapped.
    const engine::AnimatorController* own = Controller();
    EXPECT_EQ(RunnerSoundPath(kMoveSideSound), "Sounds/Character/MoveSide");
    const std::string ownTrack = MusicPath(kFirstTrack);
    EXPECT_NE(ownTrack, "Sounds/Music/Sport");
    rules->ActiveBonus(setting);
    ASSERT_TRUE(StepUntil([this] { return events.heard().size() == 2; }));
    EXPECT_EQ(events.heard().back(), "PrepareEnter");
    EXPECT_EQ(Controller(), setting->playerAnimator());
    EXPECT_NE(Controller(), own);
    EXPECT_EQ(RunnerSoundPath(kMoveSideSound), "Sounds/Character/SkateOverStreet");
    EXPECT_EQ(MusicPath(kFirstTrack), "Sounds/Music/Sport");
    EXPECT_EQ(pause.shown, std::vector<bool>{false});

    Board* skate = park()->skate();
    ASSERT_NE(skate, nullptr);
    EXPECT_EQ(skate->boardType(), BoardType::SkateBoard);
    EXPECT_TRUE(skate->characterAttachment()->isAttached());
    engine::GameObject* sparks = park()->fistParticles();
    engine::GameObject* trail = park()->trailRamp();
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(sparks->transform().parent(), skate->characterAttachment()->bodyRoot()) << "under the board's bone";
    EXPECT_EQ(trail->transform().parent(), &skate->transform());
    // Both effects wait inactive, exactly on their parents: keeping a world position while being
    // attached would show up here as an offset.
    for (const engine::GameObject* effect : {sparks, trail}) {
        EXPECT_FALSE(effect->activeSelf());
        EXPECT_EQ(effect->transform().localPosition(), engine::Vec3::zero);
    }
}

TEST_F(SkateParkEntry, TheIntroStopsTheRunnerUnderTheCutsceneAndThenHandsOverTheControls) {
    // The cut-scene's final camera is expected to take over the main camera's position, so one is
    // placed before entry at a spot that no default would give.
    engine::GameObject* view = world.CreateGameObject("Main Camera");
    view->SetTag("MainCamera");
    view->AddComponent<engine::Camera>();
    view->transform().SetPosition({1.0f, 7.0f, 3.0f});
    rules->ActiveBonus(setting);
    ASSERT_TRUE(StepUntil([this] { return events.heard().size() == 2; })) << "black";
    const engine::Transform* finalCamera = IntroObject()->Find("CM vcam PositionFinalCamera");
    // 26 frames of 0.02 s are 0.52 s, just past the half second after which the camera is placed
    // and the runner stopped.
    Steps(26);
    EXPECT_EQ(finalCamera->position(), (engine::Vector3{1.0f, 7.0f, 3.0f})) << "0.5 s of real time after black";
    const float stoppedAt = Position().z;
    // Riding on at the speed curve's 10 would cover about 4 units in these 0.4 s, far beyond the
    // 0.01 allowed.
    Steps(20);
    EXPECT_NEAR(Position().z, stoppedAt, 0.01f) << "the runner waits for the cut-scene";

    ASSERT_TRUE(StepUntil([this] { return IntroObject() == nullptr; }));
    EXPECT_EQ(OverlayInserts(), 1) << "the overlay comes after the cut-scene even with the tutorial done";
    // These 0.4 s hold 0.3 s of waiting and 0.1 s of skating, about 1 unit at speed 10, so the 0.5
    // asked below leaves room for a late frame.
    Steps(20);
    EXPECT_GT(Position().z, stoppedAt + 0.5f) << "0.3 s after the cut-scene the runner skates on";
    EXPECT_EQ(Mask(), Flag::None);
    // Starts at 20 for the frames already stepped since the cut-scene ended. The lambda also
    // counts its first check, made before a step, so the total is one frame or 0.02 s high, inside
    // the 0.05 allowed.
    int frames = 20;
    ASSERT_TRUE(StepUntil([this, &frames] {
        ++frames;
        return Mask() == ReadControls::kAllGestures;
    }));
    EXPECT_NEAR(frames * kStep, 1.3f, 0.05f) << "swipes 1.3 s after the cut-scene stops";
    EXPECT_EQ(pause.shown, (std::vector<bool>{false, true}));
}

TEST_F(SkateParkEntry, LeavingGivesTheRunnerBackItsLookSoundsAndControlsAndLiftsTheLanesLast) {
    const engine::AnimatorController* own = Controller();
    const std::string ownTrack = MusicPath(kFirstTrack);
    Enter();
    // A Ref tests false once its object is destroyed, so the skateboard and the rules can still be
    // asked about after the exit.
    const engine::Ref<Board> skate = park()->skate();
    const engine::Ref<SkateParkBonusRules> leaving = park();
    // Leaves the runner crashed, dead and without collisions, so that the exit has something to
    // undo in each of the checks at black.
    runner->Crash(-0.5f, 0.0f);
    runner->SetIsDead(true);
    motor->SetCollisionsEnabled(false);
    // Both records are emptied after entry and just before the exit, so the lists compared below
    // hold what leaving does and nothing earlier.
    pause.shown.clear();
    events.Clear();
    rules->DisableBonus(std::nullopt);

    ASSERT_TRUE(StepUntil([this] { return !events.heard().empty(); })) << "black";
    EXPECT_EQ(events.heard(), std::vector<std::string>{"PrepareExit"});
    EXPECT_FLOAT_EQ(Position().y, 35.0f);
    EXPECT_FALSE(runner->isDead());
    EXPECT_TRUE(Solid());
    EXPECT_EQ(Mask(), ReadControls::kAllGestures);
    EXPECT_EQ(pause.shown, std::vector<bool>{true});
    EXPECT_EQ(Controller(), own);
    EXPECT_EQ(RunnerSoundPath(kMoveSideSound), "Sounds/Character/MoveSide");
    EXPECT_EQ(MusicPath(kFirstTrack), ownTrack);
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"Front", "Side", "Grounded"}));
    EXPECT_EQ(motor->minLaneRestraint(), -1) << "lanes stay until the fade is over";
    Steps(1);
    EXPECT_FALSE(skate) << "the skateboard is taken off and destroyed";

    // The exit has two stages: look, sounds, controls and crash rules come back at PrepareExit,
    // while the lane limits return to 0 with ExitBonus.
    ASSERT_TRUE(StepUntil([this] { return events.heard().size() == 2; }));
    EXPECT_EQ(events.heard().back(), "ExitBonus");
    EXPECT_EQ(motor->minLaneRestraint(), 0);
    EXPECT_EQ(motor->maxLaneRestraint(), 0);
    Steps(1);
    EXPECT_FALSE(leaving);
    EXPECT_NE(runner->gameObject().GetComponentInChildren<ZK::CommonBoardHandler>(), nullptr) << "the run gives a new board";
}

TEST_F(SkateParkEntry, ABoardThatCannotBeWornIsDestroyedAndTheParkRidesWithoutEffects) {
    engine::GameObject* source = registry->GetBoard(BoardType::SkateBoard);
    ASSERT_NE(source, nullptr);
    // Taken off the registry's source before entry, so the skateboard made from it has nothing to
    // attach with.
    world.DestroyImmediate(source->GetComponent<ZK::Attachment::CharacterAttachment>());
    rules->ActiveBonus(setting);
    ASSERT_TRUE(StepUntil([this] { return events.heard().size() == 2; })) << "black";
    EXPECT_TRUE(log.Contains("could not be attached"));
    EXPECT_EQ(park()->skate(), nullptr);
    EXPECT_EQ(park()->fistParticles(), nullptr);
    EXPECT_EQ(park()->trailRamp(), nullptr);
    Steps(1);
    // Searches the whole world and not just the runner, so a board left lying unattached would be
    // found too.
    std::vector<Board*> boards;
    world.FindObjectsOfType(boards);
    EXPECT_TRUE(boards.empty()) << "the instance is destroyed";
    ASSERT_TRUE(StepUntil([] { return Mask() == ReadControls::kAllGestures; })) << "the park goes on";
}

TEST_F(SkateParkEntry, WithoutCutsceneOrBoardTheParkStillRuns) {
    // A cut-scene player without the final camera beside it is not the park's intro.
    IntroTemplate()->transform().Find("CM vcam PositionFinalCamera")->gameObject().SetName("Camera");
    // Without a prefab list there is no source for a skateboard, and so no sparks or trail either.
    rules->SetPrefabList(nullptr);
    rules->ActiveBonus(setting);
    ASSERT_TRUE(StepUntil([this] { return Mask() == ReadControls::kAllGestures; }));
    EXPECT_TRUE(log.Contains("no intro cut-scene"));
    EXPECT_TRUE(log.Contains("no skateboard"));
    EXPECT_EQ(park()->skate(), nullptr);
    EXPECT_EQ(park()->fistParticles(), nullptr);
    EXPECT_TRUE(log.Contains("no skybox controller"));
    // Landing and ramp calls arrive while skateboard, sparks and trail are all null; the park must
    // get through both and still leave normally.
    park()->OnCharacterGrounded(nullptr);
    park()->SetInRamp(true);
    rules->DisableBonus(std::nullopt);
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); }));
}

}  // namespace
}  // namespace test
