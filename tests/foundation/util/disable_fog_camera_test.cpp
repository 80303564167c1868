/*
 * Renders cameras with and without DisableFogCamera in one world and compares the fog switch each
 * one saw. Probes beside the cameras record the switch as they render, and the tests read it again
 * after the frames to see that it was put back.
 */
#include "foundation/util/disable_fog_camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/rendering/camera.h"
#include "engine/rendering/render_settings.h"
#include "util_world.h"

namespace {

// Notes the fog switch while its camera renders.
class FogProbe : public engine::Component, public engine::CameraRenderHooks {
    ENGINE_COMPONENT_NAMED(FogProbe, "DisableFogProbe")
public:
    std::vector<bool> seen;
    void OnPreRender() override { seen.push_back(engine::RenderSettings::fog()); }
};

class FogCameras : public util_test::UtilWorld {
protected:
    // The switch is static and outlives a test's world, so the fixture turns it on at the start
    // and off at the end.
    FogCameras() { engine::RenderSettings::SetFog(true); }
    ~FogCameras() override { engine::RenderSettings::SetFog(false); }

    FogProbe* Camera(const char* name, bool withoutFog) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->AddComponent<engine::Camera>();
        if (withoutFog) object->AddComponent<DisableFogCamera>();
        return object->AddComponent<FogProbe>();
    }
};

TEST_F(FogCameras, FogIsOffOnlyWhileItsOwnCameraRenders) {
    const FogProbe* foggy = Camera("World camera", false);
    FogProbe* clear = Camera("Sky camera", true);
    const FogProbe* later = Camera("HUD camera", false);
    // Two frames are stepped because a switch left off by the first would show in the second, even
    // for a camera that renders early.
    world.StepFrames(2);
    EXPECT_EQ(foggy->seen, (std::vector<bool>{true, true}));
    EXPECT_EQ(clear->seen, (std::vector<bool>{false, false}));
    EXPECT_EQ(later->seen, (std::vector<bool>{true, true}));
    EXPECT_TRUE(engine::RenderSettings::fog());

    clear->GetComponent<DisableFogCamera>()->SetEnabled(false);
    world.Step();
    EXPECT_EQ(clear->seen.back(), true);
}

TEST_F(FogCameras, AFoglessSceneStaysFogless) {
    // Starting from false shows that the earlier value is restored, rather than fog simply being
    // turned on.
    engine::RenderSettings::SetFog(false);
    const FogProbe* clear = Camera("Sky camera", true);
    world.Step();
    EXPECT_EQ(clear->seen, (std::vector<bool>{false}));
    EXPECT_FALSE(engine::RenderSettings::fog());
}

}  // namespace
