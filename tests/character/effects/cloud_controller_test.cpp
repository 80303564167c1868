/*
 * Hangs a band of clouds under an orthographic camera and checks how it is filled, how clouds
 * drift and wrap around, and how a zoom rescales them. Sizes and positions vary from cloud to
 * cloud, so the tests check ranges, or work out the expected value from the scale a cloud turned
 * out to have. Speed follows size throughout, which ties the speed list to the cloud of the same
 * index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "character/effects/cloud_controller.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "support/component_fields.h"

namespace {

// A band of clouds under an orthographic camera of size 5 (half height); first clouds are scaled by s x v,
// v = (s a, s, s) with the vertical never mirrored, so a first cloud's size factor is the root of its height.
class CloudControllerTest : public ::testing::Test {
protected:
    // Half the width of the band: first clouds are spread from -2.5 to 2.5.
    static constexpr float kLength = 2.5f;

    CloudControllerTest() {
        RegisterCharacterTypes();
        engine::GameObject* eye = world.CreateGameObject("Minigame camera");
        camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        // The fields are set on a template and not on a live object, because the copy already has
        // its clouds when Instantiate returns.
        engine::GameObject* source = world.CreateTemplateObject("Clouds");
        CloudController* authored = source->AddComponent<CloudController>();
        test::SetField(*authored, "cloudSprites", std::vector<std::string>{"Textures/CloudA", "Textures/CloudB"});
        // A band inside the (portrait) view, so no first cloud starts past it.
        test::SetField(*authored, "length", kLength);
        test::SetField(*authored, "height", 2.0f);
        clouds = world.Instantiate(*source, &eye->transform())->GetComponent<CloudController>();
    }

    // A first cloud's height is its factor squared: a height of 0.25 means 0.5, and a height of 4
    // means 2.
    static float FirstSizeFactor(const engine::Transform& cloud) { return std::sqrt(std::abs(cloud.localScale().y)); }

    engine::World world;
    engine::Camera* camera = nullptr;
    CloudController* clouds = nullptr;
};

TEST_F(CloudControllerTest, FirstCloudsFillTheBandAndMoveAtASpeedOfTheirSize) {
    ASSERT_EQ(clouds->activeClouds().size(), 8u);
    EXPECT_FLOAT_EQ(clouds->cameraBounds().y, 5.0f);
    // The band of 5 is cut into eight slots of 0.625, and a cloud starts in the left half of its
    // own. Cloud 3 therefore lies between -0.625 and -0.3125.
    const float slot = 2.0f * kLength / 8.0f;
    for (std::size_t i = 0; i < 8; ++i) {
        const engine::MeshRenderer* cloud = clouds->activeClouds()[i].Get();
        ASSERT_NE(cloud, nullptr);
        const engine::Transform& place = cloud->transform();
        EXPECT_EQ(&place.parent()->gameObject(), &clouds->gameObject());
        const float x = place.localPosition().x;
        EXPECT_GE(x, slot * static_cast<float>(i) - kLength) << i;
        EXPECT_LE(x, slot * static_cast<float>(i) - kLength + slot * 0.5f) << i;
        EXPECT_LE(std::abs(place.localPosition().y), 2.0f);
        const float s = FirstSizeFactor(place);
        EXPECT_GE(s, 0.5f - 1e-4f);
        EXPECT_LE(s, 2.0f + 1e-4f);
        EXPECT_NEAR(clouds->activeCloudSpeeds()[i], 0.2f * s / 2.0f, 1e-4f) << "size 2 drifts 0.2/s, size 0.5 0.05/s";
        EXPECT_GE(cloud->color.a, 0.8f);
        EXPECT_TRUE(cloud->texture == "Textures/CloudA" || cloud->texture == "Textures/CloudB");
    }
    std::vector<float> before;
    // Positions are copied before the step, since the transforms themselves are about to move.
    for (const auto& cloud : clouds->activeClouds()) before.push_back(cloud->transform().localPosition().x);
    world.Step(0.25);
    for (std::size_t i = 0; i < 8; ++i) {
        const float moved = clouds->activeClouds()[i]->transform().localPosition().x - before[i];
        EXPECT_NEAR(moved, clouds->activeCloudSpeeds()[i] * 0.25f, 1e-5f) << i;
    }
}

TEST_F(CloudControllerTest, ACloudPastTheViewComesBackJustOutsideTheFarSide) {
    engine::Transform& place = clouds->activeClouds()[3]->transform();
    // Far past the right side of the view, with a height that can be recognised after the cloud
    // has come back.
    place.SetLocalPosition({40.0f, 2.0f, 0.0f});
    world.Step(0.25);
    const engine::Vector3 scale = place.localScale();
    const float s = std::abs(scale.y);  // a respawned cloud takes its factor once, times globalScale 1
    EXPECT_GE(s, 0.5f - 1e-4f);
    EXPECT_LE(s, 2.0f + 1e-4f);
    // The cloud returns left of the band by half the diagonal of its new scale, so its corners are
    // outside too. A scale of 1, 1, 1 has a half diagonal of 0.866 and gives x = -3.366. The frame
    // of the return adds no drift, which the tolerance would show.
    EXPECT_NEAR(place.localPosition().x, -kLength - glm::length(glm::abs(scale) * 0.5f), 1e-4f);
    EXPECT_FLOAT_EQ(place.localPosition().y, 2.0f);
    // The same rule as for first clouds, 0.2 times s divided by 2, now with the newly chosen
    // factor.
    EXPECT_NEAR(clouds->activeCloudSpeeds()[3], 0.1f * s, 1e-4f);
    const float x = place.localPosition().x;
    world.Step(0.25);
    EXPECT_NEAR(place.localPosition().x, x + clouds->activeCloudSpeeds()[3] * 0.25f, 1e-5f) << "moves on from there";
}

// Every cloud is scaled from its own starting size, so their proportions to each other survive.
// Half of the one second gives a factor of 1 + 0.5 * (2 - 1) = 1.5.
TEST_F(CloudControllerTest, ZoomScalesEveryCloudSmoothlyToTheNewScale) {
    std::vector<engine::Vector3> start;
    for (const auto& cloud : clouds->activeClouds()) start.push_back(cloud->transform().localScale());
    clouds->Zoom(2.0f, 1.0f);
    for (int frame = 0; frame < 2; ++frame) world.Step(0.25);
    const engine::Vector3 half = clouds->activeClouds()[0]->transform().localScale();
    EXPECT_NEAR(half.y, start[0].y * 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(clouds->globalScale(), 1.0f) << "until the zoom is over";
    // Brings the total to 1.5 s, half a second past the end, so the factor must have stopped at 2
    // and not grown further.
    for (int frame = 0; frame < 4; ++frame) world.Step(0.25);
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_NEAR(clouds->activeClouds()[i]->transform().localScale().y, start[i].y * 2.0f, 1e-4f) << i;
    }
    EXPECT_FLOAT_EQ(clouds->globalScale(), 2.0f);
}

}  // namespace
