/*
 * Checks the manager that plays crash cut-scenes and sends the monkey after the runner. The
 * fixture fills the manager's fields by name while its object is inactive, then activates it and
 * gets the runner going. A test asks for a front crash, a side crash or a chase and follows the
 * result through the playing director, its stream bindings, the monkey and the runner's animator.
 * A revive event cuts a crash scene short and turns it into a chase. The last tests take away the
 * directors or the rules to see what still plays.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/resources/resources.h"
#include "run/camera/camera_controller.h"
#include "run/kinematics/kinematics_fixture.h"
#include "run/kinematics/kinematics_manager.h"
#include "run/rules/revive_type.h"
#include "support/log_capture.h"

namespace {

using engine::PlayableDirector;

// The manager with the scene's cut-scenes and monkey, the camera rig and a running runner.
class KinematicsManagerTest : public test::KinematicsTest {
protected:
    void SetUp() override {
        SetUpRun();
        const engine::GameObject* rigSource = world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without the rig.
        ASSERT_NE(rigSource, nullptr);
        cameraRig = world.Instantiate(*rigSource)->GetComponent<CameraController>();
        engine::GameObject* object = world.CreateGameObject("Kinematics");
        // Kept inactive while the fields are set, so that the manager starts with its monkey
        // template and cut-scenes already in place.
        object->SetActive(false);
        manager = object->AddComponent<KinematicsManager>();
        // This refers to the template's own component; the monkey that the tests see is the copy
        // the manager creates from it.
        Set("m_MonkeyGo", engine::Ref<MonkeyController>(
                              world.resources().LoadTemplate("Prefabs/Kinematics/Monkey")->GetComponent<MonkeyController>()));
        Set("m_FrontColDirector", Directors({"FrontCrash1", "FrontCrash2"}));
        Set("m_SideColDirector", Directors({"SideCrash1", "SideCrash2"}));
        object->SetActive(true);
        Run();
        // Gets the runner under way, so that a crash or chase begins in the middle of a run.
        Steps(100);
    }
    template <class T>
    void Set(const char* field, T value) {
        // std::any keeps the exact type it is given and converts nothing, so callers must build
        // the field's own type, such as an engine::Ref instead of a raw pointer.
        engine::TypeRegistry::Instance().Get<KinematicsManager>()->FindField(field)->set(*manager, std::any(value));
    }
    std::vector<engine::Ref<PlayableDirector>> Directors(std::initializer_list<const char*> names) {
        std::vector<engine::Ref<PlayableDirector>> directors;
        for (const char* name : names) {
            PlayableDirector* director = world.CreateGameObject(name)->AddComponent<PlayableDirector>();
            // The name serves for both object and asset: "SideCrash1" loads
            // "Timelines/SideCrash1".
            director->SetPlayableAsset(world.resources().Load<engine::TimelineAsset>(std::string("Timelines/") + name));
            directors.emplace_back(director);
        }
        return directors;
    }
    static std::string State(const engine::Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).name; }

    CameraController* cameraRig = nullptr;
    KinematicsManager* manager = nullptr;
};

TEST_F(KinematicsManagerTest, StartMakesItTheInstanceAndCreatesTheInactiveMonkeyAtTheOrigin) {
    EXPECT_EQ(KinematicsManager::Instance(), manager);
    ASSERT_NE(manager->monkey(), nullptr);
    EXPECT_FALSE(manager->monkey()->gameObject().activeSelf());
    EXPECT_EQ(manager->monkey()->transform().position(), engine::Vec3::zero);
}

TEST_F(KinematicsManagerTest, ACrashCutSceneBindsTheRunnerTheMonkeyAndTheCameraRig) {
    // Both kinds run on the same manager, so the side pass also shows that a new cut-scene can
    // start once an earlier one has played out.
    for (const bool front : {true, false}) {
        SCOPED_TRACE(front ? "front" : "side");
        if (front) {
            manager->PlayFrontCollision(engine::Collision{});
        } else {
            manager->PlaySideCollision(engine::Collision{});
        }
        // Two directors exist for each kind, and the test does not assume which one is chosen, so
        // it asks the manager.
        PlayableDirector* director = manager->playing();
        ASSERT_NE(director, nullptr);
        EXPECT_TRUE(director->isPlaying());
        MonkeyController* monkey = manager->monkey();
        EXPECT_TRUE(monkey->gameObject().activeSelf());
        // Compared before any further step, while the runner is still where the monkey was placed.
        EXPECT_EQ(monkey->transform().position(), Position()) << "put on the runner";
        EXPECT_EQ(director->GetGenericBinding(KinematicsManager::kRunnerStream), RunnerAnimator());
        EXPECT_EQ(director->GetGenericBinding(KinematicsManager::kMonkeyStream), monkey->animator());
        EXPECT_EQ(director->GetGenericBinding(KinematicsManager::kCameraStream),
                  cameraRig->gameObject().GetComponent<engine::Animator>());
        EXPECT_EQ(State(RunnerAnimator()), "Crash");
        Steps(150);
        EXPECT_FALSE(director->isPlaying()) << "played to its end";
    }
}

TEST_F(KinematicsManagerTest, AReviveStopsAndRewindsTheCutSceneAndStartsAChase) {
    manager->PlayFrontCollision(engine::Collision{});
    // Moves the cut-scene past time 0; without this the later check for a rewind would prove
    // nothing.
    Steps(10);
    // Kept in a local because the manager gives up its playing director on the revive, while the
    // test still has to inspect it.
    PlayableDirector* director = manager->playing();
    ASSERT_NE(director, nullptr);
    ASSERT_GT(director->time(), 0.0);
    Messenger::Broadcast<ReviveType>(TovoEvent::GameStateEvents::Revive, ReviveType::Coins);
    // No step comes after the broadcast, so stopping, rewinding and starting the chase all happen
    // within it.
    EXPECT_FALSE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_EQ(manager->playing(), nullptr);
    EXPECT_TRUE(manager->monkey()->isFollowing());
}

TEST_F(KinematicsManagerTest, PlayFallowPlayerListensUntilTheChaseEnds) {
    manager->PlayFallowPlayer();
    MonkeyController* monkey = manager->monkey();
    EXPECT_TRUE(monkey->gameObject().activeSelf());
    EXPECT_TRUE(monkey->isFollowing());
    // The limit of 3000 steps turns a chase without end into a failed check instead of a hanging
    // test.
    for (int i = 0; i < 3000 && monkey->isFollowing(); ++i) Steps(1);
    EXPECT_FALSE(monkey->isFollowing()) << "the chase ended and the manager let go without harm";
    manager->PlayFallowPlayer();
    EXPECT_TRUE(monkey->isFollowing()) << "a second chase";
}

TEST_F(KinematicsManagerTest, WithNoCutSceneOfAKindNothingPlaysAndItIsLogged) {
    // Replaces the list set at start-up, and the next request already finds it empty; the side
    // list is left alone.
    Set("m_FrontColDirector", std::vector<engine::Ref<PlayableDirector>>{});
    test::LogCapture log;
    manager->PlayFrontCollision(engine::Collision{});
    EXPECT_EQ(manager->playing(), nullptr);
    EXPECT_TRUE(log.Contains("no front cut-scene"));
    manager->PlaySideCollision(engine::Collision{});
    EXPECT_NE(manager->playing(), nullptr) << "the other kind still plays";
}

TEST_F(KinematicsManagerTest, WithoutRulesTheRunnerStreamIsSkipped) {
    // The manager reaches the runner through the rules, so without them there is no animator to
    // bind. The step lets the removal take effect before the crash is requested.
    world.Destroy(&rules->gameObject());
    Steps(1);
    test::LogCapture log;
    manager->PlaySideCollision(engine::Collision{});
    PlayableDirector* director = manager->playing();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->GetGenericBinding(KinematicsManager::kRunnerStream), nullptr);
    EXPECT_TRUE(log.Contains("no runner rig"));
    // The missing binding costs only the runner's part: the cut-scene itself still plays.
    EXPECT_TRUE(director->isPlaying());
}

}  // namespace
