/*
 * Steps a small world and checks which object a LookAtCamera turns its own object towards, and
 * what becomes of the component when no camera qualifies.
 */
#include "foundation/util/look_at_camera.h"

#include <gtest/gtest.h>

#include "engine/rendering/camera.h"
#include "util_world.h"

namespace {

class LookingAtCamera : public util_test::UtilWorld {};

TEST_F(LookingAtCamera, WithoutAMainCameraItRemovesItself) {
    // A Camera component alone is not enough: without the "MainCamera" tag it is passed over.
    world.CreateGameObject("Untagged camera")->AddComponent<engine::Camera>();
    engine::GameObject* sign = world.CreateGameObject("Sign");
    sign->AddComponent<LookAtCamera>();
    world.Step();
    EXPECT_EQ(sign->GetComponent<LookAtCamera>(), nullptr);
    EXPECT_TRUE(sign->IsAlive());
}

TEST_F(LookingAtCamera, FacesTheMainCameraEveryFrame) {
    engine::GameObject* camera = world.CreateGameObject("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* sign = world.CreateGameObject("Sign");
    auto* look = sign->AddComponent<LookAtCamera>();
    world.Step();
    EXPECT_EQ(look->m_target.Get(), camera);
    EXPECT_NEAR(sign->transform().forward().x, 1.0f, 1e-5f);

    // Moving the camera from +x to -z must swing the sign's forward from (1,0,0) to (0,0,-1),
    // which a single aim at start would miss.
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    world.Step();
    EXPECT_NEAR(sign->transform().forward().z, -1.0f, 1e-5f);
}

}  // namespace
