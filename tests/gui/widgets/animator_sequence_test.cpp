/*
 * Drives an AnimatorSequence in a world stepped frame by frame and checks on which frame each
 * method call, routine end and callback lands. The host component's methods differ in what they
 * return (nothing, a routine, a wait, an int), and each writes its name and frame into a journal
 * reached through a file-wide pointer. A test fills the sequence, calls Start, steps the world and
 * compares the whole journal, so both the order and the frame numbers count. Parallel steps name
 * the index of a list step, so that list step has to be added before them.
 */
#include "gui/widgets/animator_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_fixture.h"
#include "engine/core/type_registry.h"
#include "support/log_capture.h"

namespace animtest {
namespace {

// Set by the running fixture and null otherwise. Note drops its entry while this is null.
inline std::vector<std::string>* g_journal = nullptr;

// Methods a sequence calls by name; each notes "<name>@<frame>".
class SequenceHost : public engine::Component {
    ENGINE_COMPONENT_NAMED(SequenceHost, "Test.SequenceHost")
public:
    // The strings registered here are the names that sequence steps call by, so a step with a name
    // that is not in this list counts as a missing method.
    static void Describe(engine::TypeBuilder<SequenceHost>& type) {
        type.Method("Quick", &SequenceHost::Quick)
            .Method("Slow", &SequenceHost::Slow)
            .Method("Timed", &SequenceHost::Timed)
            .Method("Number", &SequenceHost::Number)
            .Method("After", &SequenceHost::After)
            .Method("AfterB", &SequenceHost::AfterB);
    }
    void Quick() { Note("Quick"); }
    // Starts a routine of three frames and hands it back.
    engine::Coroutine Slow() {
        Note("Slow");
        return StartCoroutine(ThreeFrames());
    }
    // A real-time wait of a quarter second (two frames).
    engine::Wait Timed() {
        Note("Timed");
        return engine::WaitForSecondsRealtime(0.25);
    }
    int Number() {
        Note("Number");
        return 7;
    }
    void After() { Note("After"); }
    void AfterB() { Note("AfterB"); }

private:
    // Resumes on the three frames after the one it starts in, so a Slow noted at frame 1 gives
    // SlowEnd at frame 4.
    engine::Routine ThreeFrames() {
        for (int i = 0; i < 3; ++i) co_await engine::WaitForNextFrame();
        Note("SlowEnd");
    }
    // Frames are counted from start, so the numbers in the expected journals do not depend on how
    // many frames the fixture ran earlier.
    void Note(const std::string& what) const {
        if (g_journal) g_journal->push_back(what + "@" + std::to_string(world().time().frameCount - start));
    }
    static engine::World& world() { return engine::World::Current(); }

public:
    long long start = 0;
};

class AnimatorSequenceTest : public AnimationTest {
protected:
    AnimatorSequenceTest() {
        engine::RegisterComponent<SequenceHost>();
        host = object->AddComponent<SequenceHost>();
        g_journal = &journal;
    }
    // Runs before the members are destroyed and before the base fixture goes, so a routine that is
    // still alive cannot write into a journal that no longer exists.
    ~AnimatorSequenceTest() override { g_journal = nullptr; }

    // The first step is already noted at frame 0, so start has to be set before the sequence is
    // started.
    void Start() {
        host->start = Frame();
        sequence.StartSequence(*host);
    }

    std::vector<std::string> journal;
    SequenceHost* host = nullptr;
    AnimatorSequence sequence;
    test::LogCapture log;
};

// Quick returns nothing and Number returns an int, and both hold their step for one frame. The
// callback runs when the wait is over, and the next step starts in that same frame: Quick@0,
// After@1, Slow@1. Timed has no callback, so its wait from frame 5 to 7 leads straight into
// Number@7.
TEST_F(AnimatorSequenceTest, StepsRunInOrderEachWaitingForWhatItsMethodReturnsWithTheCallbackAfterEach) {
    sequence.AddAnimReflection(host, "Quick", host, "After");
    sequence.AddAnimReflection(host, "Slow", host, "After");
    sequence.AddAnimReflection(host, "Timed");
    sequence.AddAnimReflection(host, "Number", host, "After");
    sequence.AddAnimReflection(host, "Quick");
    Start();
    world.StepFrames(12);
    // A routine's end is seen by its waiter on the next frame; a real-time wait of 0.25 s is two frames.
    EXPECT_EQ(journal, (std::vector<std::string>{"Quick@0", "After@1", "Slow@1", "SlowEnd@4", "After@5", "Timed@5",
                                                 "Number@7", "After@8", "Quick@8"}));
}

TEST_F(AnimatorSequenceTest, AClipStepWaitsForTheRealTimeClip) {
    sequence.AddAnimation(animation, "Slide", host, "After");
    sequence.AddAnimReflection(host, "Quick");
    Start();
    world.StepFrames(4);
    // After four frames the clip is at its end position, yet neither the callback nor the next
    // step has run.
    EXPECT_EQ(X(), 1.0f);
    EXPECT_TRUE(journal.empty());
    // The playback completes a frame after the last pose, and the sequence sees that a frame later.
    world.StepFrames(2);
    // The last pose is at frame 4, the playback completes at 5 and the sequence goes on at 6, with
    // the callback ahead of the next step.
    EXPECT_EQ(journal, (std::vector<std::string>{"After@6", "Quick@6"}));
}

// The last argument is the index of the list step to start with. A parallel step is noted before
// its list step in the same frame (Timed@0, then Quick@0). The list is through by frame 2, while
// Slow, started at 1, still ends at 4 and gets its callback at 5.
TEST_F(AnimatorSequenceTest, ParallelStepsStartWithTheirListStepAndMayOutlastTheSequence) {
    sequence.AddAnimReflection(host, "Quick");
    sequence.AddAnimReflection(host, "Number");
    sequence.AddAnimReflectionAsychronous(host, "Timed", host, "AfterB", 0);
    sequence.AddAnimReflectionAsychronous(host, "Slow", host, "After", 1);
    Start();
    world.StepFrames(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"Timed@0", "Quick@0", "Slow@1", "Number@1", "AfterB@2", "SlowEnd@4",
                                                 "After@5"}));
}

// The replaced entry is removed and the new one goes to the end, so Slide for index 1 moves to the
// front and Quick for index 0 comes second. Slow never reaches the journal.
TEST_F(AnimatorSequenceTest, ASecondParallelStepForTheSameListStepReplacesTheFirst) {
    sequence.AddAnimReflection(host, "Number");
    sequence.AddAnimReflection(host, "Number");
    sequence.AddAnimReflectionAsychronous(host, "Slow", 0);
    sequence.AddAnimationAsychronous(animation, "Slide", 1);
    sequence.AddAnimReflectionAsychronous(host, "Quick", 0);
    ASSERT_EQ(sequence.listObjectSequenceAsynchronous().size(), 2u);
    EXPECT_EQ(sequence.listObjectSequenceAsynchronous()[0].ordenAnimation(), 1);
    EXPECT_EQ(sequence.listObjectSequenceAsynchronous()[1].methodToCallName(), "Quick");
    EXPECT_EQ(sequence.listObjectSequenceAsynchronous()[1].ordenAnimation(), 0);
    Start();
    world.StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Quick@0", "Number@0", "Number@1"}));
}

// The index is checked against the list as it stands at the time of the call. Index 0 is refused
// while the list is empty, although a step follows on the next line, and index 1 is refused with
// one step in the list.
TEST_F(AnimatorSequenceTest, AParallelStepForAnIndexWithoutAListStepIsLoggedAndNotAdded) {
    sequence.AddAnimationAsychronous(animation, "Slide", 0);
    sequence.AddAnimReflection(host, "Quick");
    sequence.AddAnimReflectionAsychronous(host, "Slow", host, "After", 1);
    EXPECT_TRUE(sequence.listObjectSequenceAsynchronous().empty());
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    // The texts are compared in full, spelling and spacing included, so a change of wording in the
    // widget has to be made here too.
    EXPECT_EQ(log.lines()[0].text,
              "Error agregar la animacion Asychronous, nombre Animation: Slide. La cantidad de animaciones es menor a la "
              "candidad de animaciones Asychronous");
    EXPECT_EQ(log.lines()[1].text,
              "Error agregar la animacion Asychronous, nombre metodo: Slow . La cantidad de animaciones es menor a la "
              "candidad de animaciones Asychronous");
}

// The missing step method and the missing callback are both logged, and the step still takes its
// one frame, which puts Quick at frame 1.
TEST_F(AnimatorSequenceTest, AMissingMethodIsLoggedAndTheSequenceGoesOnAfterOneFrame) {
    sequence.AddAnimReflection(host, "Absent", host, "AlsoAbsent");
    sequence.AddAnimReflection(host, "Quick");
    Start();
    world.StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Quick@1"}));
    EXPECT_TRUE(log.Contains("Absent"));
    EXPECT_TRUE(log.Contains("AlsoAbsent"));
}

// Stopped after frame 1, while Timed would have ended at 2, so Quick is never called. The parallel
// Slow keeps its own course: it ends at 3 and its callback still comes at 4.
TEST_F(AnimatorSequenceTest, StopSequenceLeavesRunningParallelStepsAlone) {
    sequence.AddAnimReflection(host, "Timed");
    sequence.AddAnimReflection(host, "Quick");
    sequence.AddAnimReflectionAsychronous(host, "Slow", host, "After", 0);
    Start();
    world.Step();
    sequence.StopSequence();
    world.StepFrames(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"Slow@0", "Timed@0", "SlowEnd@3", "After@4"}));
}

TEST_F(AnimatorSequenceTest, ClearObjectsEmptiesBothLists) {
    sequence.AddAnimReflection(host, "Quick");
    sequence.AddAnimReflectionAsychronous(host, "Slow", 0);
    sequence.ClearObjects();
    EXPECT_TRUE(sequence.listObjectSequence().empty());
    EXPECT_TRUE(sequence.listObjectSequenceAsynchronous().empty());
}

}  // namespace
}  // namespace animtest
