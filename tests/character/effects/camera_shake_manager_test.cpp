/*
 * Plays shakes on a camera's shake manager and checks how they start, combine, end and are cleaned
 * up. Play copies a template under the manager and adds the copy to the active list. World steps
 * then advance the shakes, fold their matrices into the camera's view and drop those that are
 * done. Once the list is empty the camera goes back to its automatic view.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "character/effects/camera_shake_manager.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "support/log_capture.h"

namespace {

// Uses the game's own rig, which has two shake templates: 0 and 1 are the valid indices, and 2 is
// the first one past them.
TEST(CameraShakeManager, PlayStartsTheShakeTemplateOfTheIndexUnderThePlayer) {
    RegisterCharacterTypes();
    engine::World world;
    const engine::GameObject* rig = world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig");
    ASSERT_NE(rig, nullptr);
    CameraShakeManager* shaker = world.Instantiate(*rig)->GetComponentInChildren<CameraShakeManager>(true);
    ASSERT_NE(shaker, nullptr);
    CameraShake* first = shaker->Play(0);
    // The same index played again starts a second, separate shake instead of restarting the first.
    CameraShake* second = shaker->Play(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform().parent(), &shaker->transform());
    ASSERT_EQ(shaker->activeShakes().size(), 2u);
    EXPECT_EQ(shaker->activeShakes()[1].Get(), second) << "in start order";

    test::LogCapture log;
    // A refused index gives null and a log line, and leaves the running shakes alone.
    for (const int index : {-1, 2, 99}) {
        EXPECT_EQ(shaker->Play(index), nullptr) << index;
        EXPECT_TRUE(log.Contains("has no shake " + std::to_string(index)));
    }
    EXPECT_EQ(shaker->activeShakes().size(), 2u);
}

}  // namespace

namespace {

// A manager on a camera at a pose of its own, with two shake templates made in the test.
class ShakeManagerTest : public ::testing::Test {
protected:
    ShakeManagerTest() {
        RegisterCharacterTypes();
        engine::GameObject* object = world.CreateGameObject("Camera");
        // With a shifted and turned camera the world-to-local matrix is not the identity, so
        // leaving it out or misplacing it would show.
        object->transform().SetPosition({1.0f, 3.0f, -5.0f});
        object->transform().SetRotation(engine::Quat::Euler(15.0f, 10.0f, 0.0f));
        // The camera is on the object before the manager is added, so it is there to be found from
        // the manager's first moment.
        camera = object->AddComponent<engine::Camera>();
        manager = object->AddComponent<CameraShakeManager>();
        // Index 0 is the endless shake, since a duration of 0 means no time limit, and index 1
        // ends after half a second.
        manager->SetShakePrefabs({&ShakeTemplate("Long", 0.0f), &ShakeTemplate("Short", 0.5f)});
    }

    engine::GameObject& ShakeTemplate(const std::string& name, const float duration) {
        engine::GameObject* source = world.CreateTemplateObject(name);
        source->AddComponent<CameraShake>()->SetDuration(duration);
        return *source;
    }
    // Compares element by element with a small tolerance, as products of float matrices are not
    // exact to the last bit.
    static void ExpectNear(const glm::mat4& actual, const glm::mat4& expected, const char* what) {
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(actual[c][r], expected[c][r], 1e-5f) << what << " [" << c << "][" << r << "]";
        }
    }
    // Negates z only. In the product it stands between the shakes and the world-to-local matrix.
    glm::mat4 Flip() const { return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)); }

    engine::World world;
    engine::Camera* camera = nullptr;
    CameraShakeManager* manager = nullptr;
};

// With column vectors the rightmost matrix acts first: a world point goes into the camera's local
// space, is flipped, then shaken by the first shake and last by the second. The result is no
// longer the automatic matrix but a custom one set on the camera.
TEST_F(ShakeManagerTest, TwoShakesMultiplyNewestFirstThenTheFlipThenWorldToLocal) {
    const glm::mat4 automatic = camera->worldToCameraMatrix();
    CameraShake* first = manager->Play(0);
    // Lets the first shake get 0.05 s ahead, so the two are at different ages when their matrices
    // are compared.
    world.Step(0.05);
    CameraShake* second = manager->Play(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    world.Step(0.05);
    ASSERT_TRUE(camera->hasCustomWorldToCameraMatrix());
    // With equal matrices either order would give the same product, and the check below would
    // prove nothing.
    ASSERT_NE(first->Matrix(), second->Matrix()) << "the two shakes must differ for the order to show";
    // Read once and used again after the next step: shaking changes the camera's view matrix and
    // leaves the transform where it was.
    const glm::mat4 worldToLocal = manager->transform().worldToLocalMatrix();
    ExpectNear(camera->worldToCameraMatrix(), second->Matrix() * first->Matrix() * Flip() * worldToLocal, "both");

    CameraShakeManager::Stop(first, true);
    world.Step(0.05);
    ASSERT_EQ(manager->activeShakes().size(), 1u);
    EXPECT_EQ(manager->activeShakes().front().Get(), second);
    ExpectNear(camera->worldToCameraMatrix(), second->Matrix() * Flip() * worldToLocal, "second alone");

    // With no shake left the custom matrix must be dropped as well, or the view would stay frozen
    // at its last shaken value.
    manager->StopAll(true);
    world.Step(0.05);
    EXPECT_TRUE(manager->activeShakes().empty());
    EXPECT_FALSE(camera->hasCustomWorldToCameraMatrix());
    ExpectNear(camera->worldToCameraMatrix(), automatic, "automatic again");
    EXPECT_EQ(world.FindObjectOfType<CameraShake>(), nullptr) << "finished shakes are destroyed";
}

// The checks at 0.48 s and 0.52 s lie on either side of the 0.5 s limit, so no result depends on
// how a sum of exactly 0.5 would round.
TEST_F(ShakeManagerTest, AShakeEndsByItsDurationOrByAFadingFinish) {
    CameraShake* timed = manager->Play(1);
    CameraShake* fading = manager->Play(0);
    ASSERT_NE(timed, nullptr);
    ASSERT_NE(fading, nullptr);
    CameraShakeManager::Stop(nullptr, true);  // nothing to stop
    for (int frame = 0; frame < 10; ++frame) world.Step(0.04);  // 0.4 s of 0.5
    EXPECT_EQ(manager->activeShakes().size(), 2u);
    world.Step(0.04);
    world.Step(0.04);  // 0.48 s: still running
    EXPECT_EQ(manager->activeShakes().size(), 2u);
    world.Step(0.04);  // 0.52 s
    ASSERT_EQ(manager->activeShakes().size(), 1u);
    EXPECT_EQ(manager->activeShakes().front().Get(), fading) << "a duration of 0 runs until finished";

    // Finishing with false is not immediate: the shake is still running after 0.05 s and must have
    // left the list after 0.3 s.
    fading->Finish(false);  // fades out over its fade-out time
    world.Step(0.05);
    EXPECT_FALSE(fading->IsDone());
    for (int frame = 0; frame < 5; ++frame) world.Step(0.05);
    EXPECT_TRUE(manager->activeShakes().empty());
}

TEST_F(ShakeManagerTest, PlayForms) {
    // The second argument overrides the template's duration, here 2 s in place of 0.5 s.
    CameraShake* shortened = manager->Play(1, 2.0f);
    ASSERT_NE(shortened, nullptr);
    EXPECT_FLOAT_EQ(shortened->duration(), 2.0f);
    engine::GameObject& custom = ShakeTemplate("Custom", 0.1f);
    CameraShake* fromTemplate = manager->Play(custom, 3.0f);
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_FLOAT_EQ(fromTemplate->duration(), 3.0f);
    CameraShake* byName = manager->Play("Prefabs/Camera/CameraShakeImpact");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(&byName->transform().parent()->gameObject(), &manager->gameObject());
    EXPECT_EQ(manager->activeShakes().size(), 3u);

    test::LogCapture log;
    EXPECT_EQ(manager->Play("Prefabs/Camera/NoSuchShake"), nullptr);
    engine::GameObject* bare = world.CreateTemplateObject("Bare");
    // The copy is made before the missing CameraShake is noticed, so it has to be removed again.
    // It is looked for under its clone name after a step.
    EXPECT_EQ(manager->Play(*bare), nullptr);
    EXPECT_TRUE(log.Contains("has no CameraShake"));
    EXPECT_EQ(manager->activeShakes().size(), 3u);
    world.Step();
    EXPECT_EQ(world.Find("Bare(Clone)"), nullptr) << "the copy without a shake is removed";
}

// Each new manager takes over as the instance. When the newest is destroyed the instance becomes
// null and does not fall back to the earlier manager, although that one still exists.
TEST_F(ShakeManagerTest, InstanceIsTheLastManagerMadeInTheWorld) {
    EXPECT_EQ(CameraShakeManager::Instance(), manager);
    CameraShakeManager* later = world.CreateGameObject("Other")->AddComponent<CameraShakeManager>();
    EXPECT_EQ(CameraShakeManager::Instance(), later);
    EXPECT_EQ(later->camera(), nullptr) << "no camera on its object";
    later->Play(0);
    world.Step();  // shakes without a camera run, no view to change
    world.DestroyImmediate(&later->gameObject());
    EXPECT_EQ(CameraShakeManager::Instance(), nullptr);
}

}  // namespace
