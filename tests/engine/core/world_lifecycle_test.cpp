/*
 * Pins down the order and conditions under which the world calls component hooks. Recorders append
 * "label.Hook" to a shared journal, and each test compares the journal with an exact sequence,
 * clearing it between phases so that only the hooks of the latest action count. Other tests cover
 * delayed destruction, the number of fixed steps per frame, lookup, parenting and application
 * events. The journals are kept alive longer than the worlds that write to them.
 */
#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/core/world.h"
#include "support/hook_recorder.h"

namespace {

using test::HookRecorder;
using Journal = std::vector<std::string>;

// Components made here record from their first hook after Awake and OnEnable, which run
// inside AddComponent on an active object.
class WorldLifecycle : public ::testing::Test {
protected:
    // Label and journal are set only after AddComponent returns, so on an active object Awake and
    // OnEnable go unrecorded. To record them, pass an object that is already inactive; they then
    // run at its activation. The world owns the returned component.
    HookRecorder* Make(const std::string& label, engine::GameObject* object = nullptr) {
        if (!object) object = world.CreateGameObject(label);
        auto* recorder = object->AddComponent<HookRecorder>();
        recorder->label = label;
        recorder->journal = &journal;
        return recorder;
    }

    Journal journal;  // outlives the world, whose teardown still records
    engine::World world;
};

TEST_F(WorldLifecycle, HooksRunInFrameOrderAndStartOnlyOnce) {
    engine::GameObject* object = world.CreateGameObject("a");
    object->SetActive(false);
    Make("a", object);
    EXPECT_TRUE(journal.empty()) << "an inactive object waits for its first activation";
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"})) << "Awake and OnEnable run inside the activation";
    journal.clear();
    // The frame of 0.02 s contains one fixed step. Start comes before it, so FixedUpdate can rely
    // on Start having run.
    world.Step(0.02);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();
    world.Step(0.02);
    EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(WorldLifecycle, ObjectActivatedInUpdateStartsBeforeItsFirstUpdateNextFrame) {
    engine::GameObject* late = world.CreateGameObject("late");
    late->SetActive(false);
    Make("late", late);
    HookRecorder* trigger = Make("t");
    world.time().fixedDeltaTime = 10.0;  // no physics steps in these two frames
    // Clears itself as its last act, so the activation happens once and the captured pointer is no
    // longer needed when the callback is dropped.
    trigger->onUpdate = [late](HookRecorder& self) {
        late->SetActive(true);
        self.onUpdate = nullptr;
    };
    world.Step(1.0 / 60.0);
    world.Step(1.0 / 60.0);
    // The first line is frame one: the late object wakes inside the trigger's Update but gets
    // neither Update nor LateUpdate in that frame. In frame two its Start runs ahead of all
    // updates.
    const Journal expected{"t.Start",    "t.Update",    "late.Awake",   "late.OnEnable",  "t.LateUpdate",
                           "late.Start", "t.Update",    "late.Update",  "t.LateUpdate",   "late.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(WorldLifecycle, ComponentDestroyedInUpdateFinishesTheFrame) {
    HookRecorder* doomed = Make("d");
    const engine::Ref<HookRecorder> handle(doomed);
    // Destroy only marks the object, so LateUpdate still runs on it; OnDisable and OnDestroy
    // follow at the end of the same frame.
    doomed->onUpdate = [](HookRecorder& self) { engine::Destroy(&self.gameObject()); };
    world.Step(1.0 / 60.0);
    const Journal expected{"d.Start", "d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(handle);
}

TEST_F(WorldLifecycle, DelayedDestroyUsesGameTimeAndCanBeCancelled) {
    HookRecorder* kept = Make("k");
    HookRecorder* timed = Make("t");
    const engine::Ref<HookRecorder> keptHandle(kept);
    const engine::Ref<HookRecorder> timedHandle(timed);
    world.Destroy(&kept->gameObject(), 0.5);
    // Both get the same delay, so the cancel is the only thing that sets their fates apart.
    world.Destroy(&timed->gameObject(), 0.5);
    world.CancelDestroy(&kept->gameObject());
    world.time().timeScale = 0.0;
    // Sixty frames make a full second of real time, twice the delay, yet no game time passes.
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
    EXPECT_TRUE(timedHandle) << "game time stands still at time scale 0";
    world.time().timeScale = 1.0;
    // 31 frames of 1/60 s come to about 0.517 s. One frame beyond the exact 0.5 s keeps the result
    // clear of rounding in the summed time.
    for (int i = 0; i < 31; ++i) world.Step(1.0 / 60.0);
    EXPECT_FALSE(timedHandle);
    EXPECT_TRUE(keptHandle);
}

// One row of the table: the frame length in seconds, the time scale applied to it, and the fixed
// steps that must result.
struct FixedStepCase {
    double frame;
    double timeScale;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedSteps, RunAsManyStepsAsTheScaledFrameNeeds) {
    // Declared before the world, so that it still exists when the recorder's teardown hooks write
    // to it.
    Journal journal;
    engine::World world;
    auto* recorder = world.CreateGameObject("f")->AddComponent<HookRecorder>();
    recorder->journal = &journal;
    // Leaves no time behind that could add to the measured frame's step count.
    world.Step(0.0);  // runs Start
    journal.clear();
    world.time().timeScale = GetParam().timeScale;
    world.Step(GetParam().frame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), GetParam().expectedSteps);
}

// The count is the scaled frame divided by the 0.02 s step: 0.16 s at scale 0.25 is 0.04 s, so 2
// steps. A frame of 0.01 s is too short for any. The last row gives 16 and not 50, because the
// time taken from one long frame is limited.
INSTANTIATE_TEST_SUITE_P(Frames, FixedSteps,
                         ::testing::Values(FixedStepCase{0.04, 1.0, 2}, FixedStepCase{0.01, 1.0, 0},
                                           FixedStepCase{0.02, 1.0, 1}, FixedStepCase{0.1, 0.0, 0},
                                           FixedStepCase{0.16, 0.25, 2}, FixedStepCase{1.0, 1.0, 16}));

TEST_F(WorldLifecycle, DeactivationFiresOnlyWhereTheHierarchyStateChanges) {
    engine::GameObject* parent = world.CreateGameObject("p");
    engine::GameObject* child = world.CreateGameObject("c");
    engine::GameObject* sleeper = world.CreateGameObject("s");
    child->transform().SetParent(&parent->transform());
    sleeper->transform().SetParent(&parent->transform());
    // Switched off on its own account, before it has a recorder, so it is inactive whatever its
    // parent does.
    sleeper->SetActive(false);
    Make("p", parent);
    Make("c", child);
    Make("s", sleeper);
    journal.clear();
    parent->SetActive(false);
    // The parent's hook comes before the child's. The sleeper is silent both ways, as its state in
    // the hierarchy is inactive before and after.
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
    journal.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnEnable", "c.OnEnable"}));
    // Activating the parent doesn't override the sleeper's own switch.
    EXPECT_FALSE(sleeper->activeInHierarchy());
}

TEST_F(WorldLifecycle, DisabledComponentGetsNoUpdatesButKeepsAwake) {
    HookRecorder* recorder = Make("x");
    // Gets Start over with, so that it can't appear in the journals checked below.
    world.Step(0.01);
    journal.clear();
    recorder->SetEnabled(false);
    EXPECT_EQ(journal, (Journal{"x.OnDisable"}));
    journal.clear();
    world.Step(0.01);
    EXPECT_TRUE(journal.empty());
    recorder->SetEnabled(true);
    // Enabling again brings OnEnable alone; Awake is not repeated.
    EXPECT_EQ(journal, (Journal{"x.OnEnable"}));
}

TEST_F(WorldLifecycle, QuitDestroysEveryObjectWithHooks) {
    Make("q");
    world.Step(0.01);
    journal.clear();
    world.Quit();
    // Quit runs the teardown hooks before it returns, without needing another step.
    EXPECT_EQ(journal, (Journal{"q.OnDisable", "q.OnDestroy"}));
}

TEST_F(WorldLifecycle, FindSeesActiveObjectsOnlyAndChildFindSeesInactive) {
    engine::GameObject* root = world.CreateGameObject("Root");
    engine::GameObject* child = world.CreateGameObject("Child");
    child->transform().SetParent(&root->transform());
    // A slash in the name walks from parent to child.
    EXPECT_EQ(world.Find("Root/Child"), child);
    child->SetActive(false);
    EXPECT_EQ(world.Find("Root/Child"), nullptr);
    // The search through the parent's transform ignores the active state, so it still finds the
    // child that the world's lookup has just missed.
    EXPECT_EQ(&root->transform().Find("Child")->gameObject(), child);
    Make("h", root);
    EXPECT_NE(world.FindObjectOfType<HookRecorder>(), nullptr);
    root->SetActive(false);
    // The component itself was not disabled; its object's inactivity is enough to hide it.
    EXPECT_EQ(world.FindObjectOfType<HookRecorder>(), nullptr);
}

TEST_F(WorldLifecycle, SetParentKeepsTheWorldPoseByDefault) {
    engine::GameObject* parent = world.CreateGameObject("p");
    engine::GameObject* child = world.CreateGameObject("c");
    parent->transform().SetPosition({10, 0, 0});
    child->transform().SetPosition({1, 2, 3});
    // By default the world position stays at x = 1, so under a parent at x = 10 the local x
    // becomes 1 - 10 = -9.
    child->transform().SetParent(&parent->transform());
    EXPECT_FLOAT_EQ(child->transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, -9.0f);
    // With false the local values are kept instead: without a parent, the local x of -9 becomes
    // the world x.
    child->transform().SetParent(nullptr, false);
    EXPECT_FLOAT_EQ(child->transform().position().x, -9.0f);
    // The child counts as a root again once it is detached.
    EXPECT_EQ(world.activeScene().rootCount(), 2);
}

}  // namespace

namespace {

// Notes each application event as a word. The list lives in the component, so it can be read only
// while the component exists.
class AppHooks : public engine::Component {
    ENGINE_COMPONENT(AppHooks)
public:
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST(WorldApplication, PauseFocusAndQuitReachStartedComponentsOfActiveObjects) {
    engine::World world;
    auto* awake = world.CreateGameObject("a")->AddComponent<AppHooks>();
    auto* asleep = world.CreateGameObject("b")->AddComponent<AppHooks>();
    // The step lets both components start, which is a condition for receiving the events.
    world.Step();
    // Started but now inactive, so its empty list below is due to the inactive object alone.
    asleep->gameObject().SetActive(false);
    world.SendApplicationFocus(false);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.SendApplicationFocus(true);
    EXPECT_EQ(awake->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(asleep->seen.empty());
    // Quit destroys the component together with its list, so only a Ref can be checked afterwards.
    const engine::Ref<AppHooks> handle(awake);
    world.Quit();
    EXPECT_FALSE(handle) << "quit destroys every object";
}

}  // namespace

namespace {

// Frame hooks are called only where a type overrides them; a type derived without its own
// declaration is called on all of them, so its overrides are never skipped.
class UpdateOnly : public engine::Component {
    ENGINE_COMPONENT(UpdateOnly)
public:
    // Not owned, and must be set before the first step, since the hooks use it unchecked.
    std::vector<std::string>* journal = nullptr;
    // TypeName gives the declared type's name. The undeclared subclass inherits it, so its updates
    // are also journalled as "UpdateOnly.Update".
    void Update() override { journal->push_back(std::string(TypeName()) + ".Update"); }
};

// Leaves out the component declaration on purpose for the test: to the engine it carries its
// base's type, which overrides no LateUpdate, and yet its own LateUpdate must be called.
class LateOnlyUndeclared : public UpdateOnly {
public:
    void LateUpdate() override { journal->push_back("undeclared.LateUpdate"); }
};

// Overrides no per-frame hook, which makes it the case where a component could be left out of
// frame processing and miss its Start.
class NoFrameHooks : public engine::Component {
    ENGINE_COMPONENT(NoFrameHooks)
public:
    int starts = 0;
    void Start() override { ++starts; }
};

TEST(WorldFrameHooks, OnlyOverriddenHooksRunAndUndeclaredSubclassesKeepAllOfThem) {
    std::vector<std::string> journal;
    engine::World world;
    auto* plain = world.CreateGameObject("a")->AddComponent<UpdateOnly>();
    plain->journal = &journal;
    auto* derived = world.CreateGameObject("b")->AddComponent<LateOnlyUndeclared>();
    derived->journal = &journal;
    auto* idle = world.CreateGameObject("c")->AddComponent<NoFrameHooks>();
    world.Step(0.02);
    world.Step(0.02);
    // Each frame adds three entries: the Update of both components and then the one LateUpdate.
    // The list is the same group twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"UpdateOnly.Update", "UpdateOnly.Update", "undeclared.LateUpdate",
                                                 "UpdateOnly.Update", "UpdateOnly.Update", "undeclared.LateUpdate"}));
    EXPECT_EQ(idle->starts, 1) << "a component without frame hooks still starts once";
    idle->SetEnabled(false);
    // Switching the component off and on doesn't make it new: the next step must not call Start a
    // second time.
    idle->SetEnabled(true);
    world.Step(0.02);
    EXPECT_EQ(idle->starts, 1);
}

}  // namespace
