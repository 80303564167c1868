/*
 * Checks board sounds by reading the play state, volume, mute flag and clip of the audio sources
 * on a board's named children. The tests act through Messenger events or direct calls on the
 * board, then read those sources. The first two use whatever board a handler has put on the
 * runner. The skateboard tests attach their own copy to the runner's armature, with no handler
 * involved, so no board period can end under them.
 */
#include <gtest/gtest.h>

#include "boards_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "run/boards/skate_board.h"

namespace {

// Null when the child is missing or has no AudioSource. The callers use the result unchecked, so
// they rely on the template having each named child.
engine::AudioSource* SourceOn(const engine::GameObject& board, const char* child) {
    const engine::Transform* found = board.transform().Find(child);
    return found ? found->gameObject().GetComponent<engine::AudioSource>() : nullptr;
}

class BoardSoundsTest : public test::BoardsTest {};

TEST_F(BoardSoundsTest, ABoardWhoseEnableSoundIsSilentAtStartPlaysNoLoop) {
    DoubleTap();
    Steps(30);
    const engine::GameObject& board = worn()->gameObject();
    EXPECT_FALSE(SourceOn(board, "Enable")->isPlaying());
    EXPECT_FALSE(SourceOn(board, "Loop")->isPlaying());
    // Thirty frames after the tap the loop is still silent; this call, made by hand, is what
    // starts it.
    worn()->OnEnableObj();
    EXPECT_TRUE(log.Contains("OnEnableObj"));
    EXPECT_TRUE(SourceOn(board, "Loop")->isPlaying());
}

TEST_F(BoardSoundsTest, APauseMutesTheBoardAndAResumeBringsItBack) {
    PickUpSuperBoard();
    Steps(1);
    const engine::GameObject& board = worn()->gameObject();
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GamePaused);
    EXPECT_EQ(SourceOn(board, "Enable")->volume(), 0.0f);
    EXPECT_TRUE(SourceOn(board, "Loop")->mute());
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameResumed);
    EXPECT_EQ(SourceOn(board, "Enable")->volume(), 1.0f);
    EXPECT_FALSE(SourceOn(board, "Loop")->mute());
    // A destroyed board hears no more pauses.
    common->UnequipBoard();
    super->UnequipBoard();
    // The step lets the destruction finish before the last pause goes out. That broadcast has no
    // expectation after it: the test passes if nothing reacts through a board that is gone.
    Steps(1);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GamePaused);
}

class SkateBoardTest : public test::BoardsTest {
protected:
    SkateBoardTest() {
        board = world.Instantiate(*registry->GetBoard(BoardType::SkateBoard))->GetComponent<SkateBoard>();
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(board->characterAttachment()->Attach(runner->armature()));
        Steps(1);
    }
    engine::AudioSource* loop() const { return SourceOn(board->gameObject(), "Loop"); }
    SkateBoard* board = nullptr;
};

TEST_F(SkateBoardTest, ItRollsOnlyFiveSecondsAfterStartAndOnceTheRunnerMoves) {
    EXPECT_TRUE(log.Contains("SkateBoard.StartActiveFx"));
    // The cast drops any fraction of a frame, so the five extra frames put the next check past the
    // delay. The sound is then held back only by the runner standing still.
    Steps(static_cast<int>(SkateBoard::kRollDelaySeconds / kStep) + 5);
    EXPECT_FALSE(SourceOn(board->gameObject(), "Enable")->isPlaying()) << "the runner stands still";
    runner->SetCurrentSpeed(10.0f);
    runner->StartMovement();
    StepsUntil([&] { return board->playerSkating(); }, 200);
    EXPECT_TRUE(board->playerSkating());
    EXPECT_TRUE(loop()->isPlaying());
}

TEST_F(SkateBoardTest, TheLoopSoundsTheFloorItRollsOn) {
    struct Case {
        const char* tag;
        const char* clip;
    };
    const Case cases[] = {{"Fistable", "SkateGrind"}, {"Street", "SkateOverStreet"}, {"Untagged", "SkateOverWood"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        engine::GameObject* floor = world.CreateGameObject("floor");
        floor->SetTag(c.tag);
        // Landing only picks the clip from the floor's tag. Each pass replaces the clip of the
        // pass before, and a floor without a known tag gets the wood sound.
        Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, floor);
        ASSERT_NE(loop()->clip(), nullptr);
        EXPECT_EQ(loop()->clip()->name(), c.clip);
        EXPECT_FALSE(loop()->isPlaying()) << "not skating yet";
    }
}

TEST_F(SkateBoardTest, AJumpOrTheRunnersDeathStopsTheLoop) {
    board->PlayLoopSound();
    board->OnJump();
    EXPECT_FALSE(loop()->isPlaying());
    EXPECT_TRUE(SourceOn(board->gameObject(), "Jump")->isPlaying());
    board->PlayLoopSound();
    runner->SetIsDead(true);
    Steps(1);
    EXPECT_FALSE(loop()->isPlaying());
    board->PlayLoopSound();
    Steps(1);
    EXPECT_TRUE(loop()->isPlaying()) << "only the first frame of death stops it";
}

TEST_F(SkateBoardTest, APauseAlsoSilencesTheGrinds) {
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GamePaused);
    EXPECT_EQ(SourceOn(board->gameObject(), "Grinds")->volume(), 0.0f);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameResumed);
    EXPECT_EQ(SourceOn(board->gameObject(), "Grinds")->volume(), 1.0f);
}

}  // namespace
