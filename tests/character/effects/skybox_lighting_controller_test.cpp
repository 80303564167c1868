/*
 * Checks how the skybox controller picks a lighting configuration from the runner's height and
 * fades fog and sky material towards it. Each frame places the runner and steps the world once,
 * then the tests read the global render settings and the controller's own copy of the material.
 * Because those settings are shared by the whole process, the fixture sets them up before the
 * controller exists and restores them after destroying it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/effects/skybox_lighting_controller.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_settings.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/register_types.h"
#include "run/runner/zorvik_character.h"
#include "support/component_fields.h"

namespace {

using engine::Color;

// Pure primaries make a half-finished blend easy to recognise. Grey is in none of the
// configurations, so fog that is still grey has not been touched by a fade.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Fog and sky tint share one colour, and the blur is the floor number plus one, so floor 0 has 1
// and floor 1 has 2 and a blend between them can be read from the material.
LightingConfiguration Floor(const int floor, const Color fog, const float duration, const char* texture) {
    LightingConfiguration configuration;
    configuration.m_floor = floor;
    configuration.m_floorThreshold = 1.0f;
    configuration.m_transitionDuration = duration;
    configuration.m_fogColor = fog;
    configuration._SkyTint = fog;
    configuration._Blur = static_cast<float>(floor) + 1.0f;
    configuration._FrontTex = texture;
    configuration._TexAlpha = 0.8f;
    return configuration;
}

// A controller over two sets of two floors each, with the scene's skybox material and fog put
// back afterwards; the runner stands on a plain object.
class SkyboxLightingTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so a 0.5 s fade takes exactly four frames after
    // its first one at q 0. The loops of six frames leave one to spare.
    static constexpr double kFrame = 0.125;

    SkyboxLightingTest() {
        RegisterCharacterTypes();
        RegisterRunTypes();
        world.time().fixedDeltaTime = kFrame;
        // Saved before the fog is overwritten, so the destructor can restore it.
        previousFog = engine::RenderSettings::fogColor();
        engine::RenderSettings::SetFogColor(kGrey);
        // The shared material must be in place before the controller is instantiated, since that
        // is what it copies.
        engine::RenderSettings::SetSkybox(&shared);
        runner = world.CreateGameObject("Runner")->AddComponent<ZorvikCharacter>();
        engine::GameObject* source = world.CreateTemplateObject("Sky");
        SkyboxLightingController* authored = source->AddComponent<SkyboxLightingController>();
        SkyboxCustomSet city;
        city.lightingConfigurations = {Floor(0, kRed, 0.5f, "Sky/City0"), Floor(1, kBlue, 0.5f, "Sky/City1")};
        SkyboxCustomSet park;
        park.lightingConfigurations = {Floor(0, kGreen, 0.5f, "Sky/Park0"), Floor(1, kGreen, 0.5f, "Sky/Park1")};
        // The sets are written to the template, so the instance has them from the moment it is
        // made.
        test::SetField(*authored, "m_SkyboxCustomSet", std::vector<SkyboxCustomSet>{city, park});
        sky = world.Instantiate(*source)->GetComponent<SkyboxLightingController>();
        // Sent once the controller exists, so that it can be listening when the runner is
        // announced.
        Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, runner);
    }
    ~SkyboxLightingTest() override {
        // The controller goes first, because its destruction puts the shared material back as the
        // skybox. Clearing the skybox before that would leave the global settings pointing at a
        // member that dies with the fixture.
        world.DestroyImmediate(&sky->gameObject());
        engine::RenderSettings::SetSkybox(nullptr);
        engine::RenderSettings::SetFogColor(previousFog);
    }

    void StandAt(const float y) {
        runner->transform().SetPosition({0.0f, y, 0.0f});
        world.Step(kFrame);
    }
    // Alpha is not compared.
    static void ExpectColor(const Color& actual, const Color& expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    }

    engine::World world;
    engine::Material shared;
    ZorvikCharacter* runner = nullptr;
    SkyboxLightingController* sky = nullptr;
    Color previousFog;
};

TEST_F(SkyboxLightingTest, ChangesGoToACopyOfTheScenesSkyboxThatIsPutBackAtTheEnd) {
    ASSERT_NE(sky->skybox(), nullptr);
    EXPECT_NE(sky->skybox(), &shared);
    EXPECT_EQ(engine::RenderSettings::skybox(), sky->skybox());
    for (int frame = 0; frame < 6; ++frame) StandAt(0.0f);
    EXPECT_EQ(sky->skybox()->GetTexture("_FrontTex"), "Sky/City0");
    EXPECT_FALSE(shared.HasProperty("_FrontTex")) << "the shared material is untouched";
    world.DestroyImmediate(&sky->gameObject());
    EXPECT_EQ(engine::RenderSettings::skybox(), &shared);
    // The fixture's destructor destroys whatever this pointer names, so a new controller has to
    // replace the destroyed one.
    sky = world.CreateGameObject("Again")->AddComponent<SkyboxLightingController>();
}

// Textures can't be blended, so they are swapped halfway: alpha falls from 0.8 to 0 by q 0.5, then
// rises to 0.8 with the new texture. At q 0.25 and q 0.75 it is 0.4, while fog and blur cross in
// one straight run.
TEST_F(SkyboxLightingTest, RisingFromTheGroundCrossesToFloor1AtY7AndFadesItIn) {
    for (int frame = 0; frame < 6; ++frame) StandAt(0.0f);
    EXPECT_EQ(sky->currLightingConfig(), 0);
    ExpectColor(engine::RenderSettings::fogColor(), kRed, "floor 0 settled");
    for (const float y : {1.0f, 3.0f, 5.0f, 6.99f}) {
        StandAt(y);
        EXPECT_EQ(sky->currLightingConfig(), 0) << y;
    }
    StandAt(7.0f);
    EXPECT_EQ(sky->currLightingConfig(), 1);
    EXPECT_FLOAT_EQ(sky->lastFloor(), 1.0f);
    // The fade starts from the colours on screen and reaches floor 1's over 0.5 s.
    ExpectColor(engine::RenderSettings::fogColor(), kRed, "q 0");
    engine::Material& material = *sky->skybox();
    EXPECT_EQ(material.GetTexture("_FrontTex"), "Sky/City0");
    StandAt(9.0f);  // q 0.25: the old textures half faded
    ExpectColor(engine::RenderSettings::fogColor(), Color::Lerp(kRed, kBlue, 0.25f), "q 0.25");
    EXPECT_NEAR(material.GetFloat("_Blur"), 1.25f, 1e-4f);
    EXPECT_NEAR(material.GetFloat("_TexAlpha"), 0.4f, 1e-4f);
    EXPECT_EQ(material.GetTexture("_FrontTex"), "Sky/City0");
    StandAt(9.0f);  // q 0.5: switched, fading in from 0
    EXPECT_EQ(material.GetTexture("_FrontTex"), "Sky/City1");
    EXPECT_NEAR(material.GetFloat("_TexAlpha"), 0.0f, 1e-4f);
    StandAt(9.0f);
    EXPECT_NEAR(material.GetFloat("_TexAlpha"), 0.4f, 1e-4f);
    StandAt(9.0f);  // q 1
    ExpectColor(engine::RenderSettings::fogColor(), kBlue, "q 1");
    ExpectColor(material.GetColor("_SkyTint"), kBlue, "tint");
    EXPECT_NEAR(material.GetFloat("_TexAlpha"), 0.8f, 1e-4f);
}

TEST_F(SkyboxLightingTest, FloorsWithoutAConfigurationAndTheSameFloorAgainChangeNothing) {
    StandAt(7.0f);
    for (int frame = 0; frame < 6; ++frame) StandAt(7.0f);
    ExpectColor(engine::RenderSettings::fogColor(), kBlue, "floor 1");
    // The last floor follows the runner even where no configuration matches, while the applied
    // index stays at 1.
    StandAt(17.0f);  // floor 2 has no configuration
    EXPECT_FLOAT_EQ(sky->lastFloor(), 2.0f);
    EXPECT_EQ(sky->currLightingConfig(), 1);
    engine::RenderSettings::SetFogColor(kGrey);  // a fade would overwrite this
    StandAt(9.0f);  // back on floor 1: still applied
    // Two frames are needed: a fade begins at the colour on screen, so its first frame would still
    // show grey, and only the second would move towards blue.
    StandAt(9.0f);
    ExpectColor(engine::RenderSettings::fogColor(), kGrey, "no new fade");
}

// The runner stays at one height throughout, so the fades here come from the change of set and not
// from a change of floor.
TEST_F(SkyboxLightingTest, SwitchingSetsReappliesTheSameIndexInEachSet) {
    StandAt(7.0f);
    ASSERT_EQ(sky->currLightingConfig(), 1);
    sky->SetSkyboxSettingIndex(1);
    EXPECT_EQ(sky->currentSet(), 1);
    EXPECT_EQ(sky->currLightingConfig(), 1);
    for (int frame = 0; frame < 6; ++frame) StandAt(7.0f);
    ExpectColor(engine::RenderSettings::fogColor(), kGreen, "park floor 1");
    // Both park floors have green fog, so the texture is what proves that index 1 was applied and
    // not index 0.
    EXPECT_EQ(sky->skybox()->GetTexture("_FrontTex"), "Sky/Park1");
    sky->SetSkyboxSettingIndex(0);
    for (int frame = 0; frame < 6; ++frame) StandAt(7.0f);
    ExpectColor(engine::RenderSettings::fogColor(), kBlue, "city floor 1");
    EXPECT_EQ(sky->skybox()->GetTexture("_FrontTex"), "Sky/City1");
}

}  // namespace
