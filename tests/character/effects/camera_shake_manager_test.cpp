#include <gtest/gtest.h>

#include "character/effects/camera_shake_manager.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/log_capture.h"

namespace {

TEST(CameraShakeManager, PlayStartsTheShakeTemplateOfTheIndexUnderThePlayer) {
    RegisterCharacterTypes();
    engine::World world;
    const engine::GameObject* rig = world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig");
    ASSERT_NE(rig, nullptr);
    CameraShakeManager* shaker = world.Instantiate(*rig)->GetComponentInChildren<CameraShakeManager>(true);
    ASSERT_NE(shaker, nullptr);
    engine::GameObject* first = shaker->Play(0);
    engine::GameObject* second = shaker->Play(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform().parent(), &shaker->transform());
    ASSERT_EQ(shaker->activeShakes().size(), 2u);
    EXPECT_EQ(shaker->activeShakes()[1].Get(), second) << "in start order";

    test::LogCapture log;
    for (const int index : {-1, 1, 99}) {
        EXPECT_EQ(shaker->Play(index), nullptr) << index;
        EXPECT_TRUE(log.Contains("has no shake " + std::to_string(index)));
    }
    EXPECT_EQ(shaker->activeShakes().size(), 2u);
}

}  // namespace
