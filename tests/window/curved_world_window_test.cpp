/*
 * Checks in rendered frames that the world can be bent sideways, that the sky controller's fog
 * colour reaches the background, and that a camera shake and a lightning bolt show up. The fixture
 * places a camera and a far red box, then lets an instantiated sky controller set the fog when a
 * runner is announced. The tests drive the effects through components and broadcast messages, run
 * some frames, and look up pixels at positions projected with the same camera. Fog settings are
 * global, so they are undone after each test.
 */
#include <vector>

#include "character/effects/camera_shake_manager.h"
#include "character/effects/curvy_variation_over_time.h"
#include "character/effects/lightning_bolt.h"
#include "character/effects/skybox_lighting_controller.h"
#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/render_settings.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/zorvik_character.h"
#include "support/component_fields.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// In bytes this is about 229, 153 and 51, the values FogColoured compares with.
constexpr engine::Color kFog{0.9f, 0.6f, 0.2f, 1.0f};

// A camera at the origin over fog, a red box far ahead and the sky controller that set the fog.
class CurvedWorldWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!world) return;
        engine::GameObject* eye = world->CreateGameObject("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::Skybox;
        // Read before MakeSky, whose controller replaces the colour, so that TearDown can put the
        // earlier one back.
        previousFog = engine::RenderSettings::fogColor();
        engine::RenderSettings::SetFog(true);
        engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
        // With linear fog from 5 to 300, the box at depth 60 gets (60 - 5) / 295, about 19 percent
        // fog, which still leaves it clearly red.
        engine::RenderSettings::SetFogStartDistance(5.0f);
        engine::RenderSettings::SetFogEndDistance(300.0f);
        box = world->CreateGameObject("Far box");
        box->transform().SetPosition({0.0f, 0.0f, 60.0f});
        box->transform().SetLocalScale({4.0f, 4.0f, 4.0f});
        box->AddComponent<engine::MeshFilter>();
        box->AddComponent<engine::MeshRenderer>()->color = {1.0f, 0.0f, 0.0f, 1.0f};
        MakeSky();
    }
    void TearDown() override {
        engine::RenderSettings::SetFog(false);
        engine::RenderSettings::SetFogColor(previousFog);
        WindowTest::TearDown();
    }

    // The order matters: the lighting set is written into the template before Instantiate, so the
    // copy carries it, and the runner is broadcast last, when the copy exists and can react to it.
    void MakeSky() {
        ZorvikCharacter* runner = world->CreateGameObject("Runner")->AddComponent<ZorvikCharacter>();
        engine::GameObject* source = world->CreateTemplateObject("Sky");
        SkyboxLightingController* authored = source->AddComponent<SkyboxLightingController>();
        LightingConfiguration ground;
        ground.m_fogColor = kFog;
        // No transition time, so the tests need not wait for a gradual change of colour.
        ground.m_transitionDuration = 0.0f;
        SkyboxCustomSet set;
        set.lightingConfigurations = {ground};
        test::SetField(*authored, "m_SkyboxCustomSet", std::vector<SkyboxCustomSet>{set});
        world->Instantiate(*source);
        Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, runner);
    }
    // Red must be bright and lead both other channels by more than 60. The fog colour 229, 153, 51
    // leads green by 76 and would pass too, so this check tells the box from the fog only together
    // with the projected position.
    static bool Reddish(const glm::ivec3 p) { return p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60; }
    static bool FogColoured(const glm::ivec3 p) {
        return std::abs(p.r - 229) < 6 && std::abs(p.g - 153) < 6 && std::abs(p.b - 51) < 6;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* box = nullptr;
    engine::Color previousFog;
};

TEST_F(CurvedWorldWindow, TheCurveAxisBendsAFarBoxAsideAndTheSkyFogFillsTheBackground) {
    Frames(3);
    const engine::RgbaImage straight = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("curved_world_straight")));
    // Kept for both halves of the test: the same pixel must show the box now and the fog after
    // bending.
    const glm::ivec2 ahead = Project(*camera, box->transform().position());
    EXPECT_TRUE(Reddish(Pixel(straight, ahead))) << "the box straight ahead";
    const glm::ivec3 corner = Pixel(straight, {20, 20});
    EXPECT_TRUE(FogColoured(corner)) << corner.r << "," << corner.g << "," << corner.b;

    // x bend 0.002 per squared unit of depth: 7.2 units aside at a depth of 60.
    auto* curvy = world->CreateGameObject("Curvy")->AddComponent<ZK::Effects::CurvyVariationOverTime>();
    ZK::Effects::CurveAxis bend;
    // A constant curve of value 1 applies the whole axis at any time between 0 and 1, so the
    // expected offset needs no interpolation.
    bend.interpolation = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    bend.axis = {0.002f, 0.0f};
    test::SetField(*curvy, "m_interpolation", std::vector<ZK::Effects::CurveAxis>{bend});
    // The axis list has to be in place before this message, which reports a run distance of 100 to
    // its listeners.
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 100.0f);
    Frames(2);
    const engine::RgbaImage curved = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("curved_world_bent")));
    EXPECT_TRUE(FogColoured(Pixel(curved, ahead))) << "the box has left the centre";
    // Project is given the unbent position plus the offset worked out by hand: 0.002 * 60 * 60 =
    // 7.2.
    const glm::ivec2 aside = Project(*camera, box->transform().position() + glm::vec3(7.2f, 0.0f, 0.0f));
    EXPECT_GT(aside.x, ahead.x + 50);
    EXPECT_TRUE(Reddish(Pixel(curved, aside))) << "bent to the right";
}

TEST_F(CurvedWorldWindow, AShakeMovesTheViewAndABoltCrossesIt) {
    engine::GameObject& eye = camera->gameObject();
    CameraShakeManager* shaker = eye.AddComponent<CameraShakeManager>();
    const engine::GameObject* impact = world->resources().LoadTemplate("Prefabs/Camera/CameraShakeImpact");
    ASSERT_NE(impact, nullptr);
    engine::GameObject* left = world->CreateGameObject("Orb");
    left->transform().SetPosition({-4.0f, 2.5f, 15.0f});
    engine::GameObject* right = world->CreateGameObject("Hit runner");
    right->transform().SetPosition({4.0f, -1.5f, 15.0f});
    const engine::GameObject* boltSource = world->resources().LoadTemplate("Effects/LightningBolt");
    ASSERT_NE(boltSource, nullptr);
    const LightningBolt* bolt = boltSource->GetComponent<LightningBolt>();
    ASSERT_NE(bolt, nullptr);
    ASSERT_NE(bolt->CreateInstance(&left->transform(), &right->transform(), 2.0f), nullptr);
    // Taken before Play, so that it holds the camera's own matrix for the comparison after the
    // shake has run.
    const glm::mat4 automatic = camera->worldToCameraMatrix();
    ASSERT_NE(shaker->Play(*impact, 2.0f), nullptr);
    Frames(6);
    EXPECT_TRUE(camera->hasCustomWorldToCameraMatrix());
    EXPECT_NE(camera->worldToCameraMatrix(), automatic) << "shaken";
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("shake_and_bolt")));
    // The bolt: lit bluish-white pixels between its ends, over the orange fog.
    int boltPixels = 0;
    // Scans 780 by 420 pixels around the line between the two ends and leaves out the window's
    // borders.
    for (int y = 150; y < 570; ++y) {
        for (int x = 250; x < 1030; ++x) {
            const glm::ivec3 p = Pixel(frame, {x, y});
            // Blue has to exceed red by more than 15. The fog, with red 229 and blue 51, and the
            // red box both fail this, so neither adds to the count.
            if (p.b > 100 && p.b > p.r + 15) ++boltPixels;
        }
    }
    EXPECT_GT(boltPixels, 300);
}

}  // namespace
