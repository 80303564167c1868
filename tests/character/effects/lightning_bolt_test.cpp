/*
 * Tests a lightning bolt drawn as a jagged line between two transforms. CreateInstance on an
 * inactive template makes a live bolt that is drawn at once, then redraws itself on a timer, fades
 * its alpha and destroys its object when its duration is over. Each drawing halves the segments
 * once per generation and pushes the midpoints sideways, with PerpendicularOf supplying a
 * direction at right angles. The world is stepped with chosen time steps so that timers and alphas
 * can be predicted exactly.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "character/effects/lightning_bolt.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/line_renderer.h"
#include "support/component_fields.h"
#include "support/log_capture.h"

namespace {

using engine::Vector3;

class LightningBoltTest : public ::testing::Test {
protected:
    LightningBoltTest() {
        RegisterCharacterTypes();
        // A template object stays inactive, so its bolt neither ages nor redraws while instances
        // are made from it.
        source = world.CreateTemplateObject("Bolt");
        engine::LineRenderer* line = source->AddComponent<engine::LineRenderer>();
        engine::Gradient gradient;
        // The two alpha keys differ, so the fade test can tell scaling each key from writing one
        // alpha to both.
        gradient.SetKeys({{engine::Color::white(), 0.0f}}, {{0.8f, 0.0f}, {0.4f, 1.0f}});
        line->SetColorGradient(gradient);
        bolt = source->AddComponent<LightningBolt>();
        start = world.CreateGameObject("Start");
        end = world.CreateGameObject("End");
        // The start stays at the origin, so the straight path is the vector (4, 2, 10) itself, and
        // a bend in the path shows as extra length.
        end->transform().SetPosition({4.0f, 2.0f, 10.0f});
    }

    LightningBolt* Make(const float duration) { return bolt->CreateInstance(&start->transform(), &end->transform(), duration); }
    static std::vector<float> Alphas(const LightningBolt& live) {
        std::vector<float> alphas;
        for (const engine::GradientAlphaKey& key : live.gameObject().GetComponent<engine::LineRenderer>()->colorGradient().alphaKeys()) {
            alphas.push_back(key.alpha);
        }
        return alphas;
    }

    engine::World world;
    engine::GameObject* source = nullptr;
    LightningBolt* bolt = nullptr;
    engine::GameObject* start = nullptr;
    engine::GameObject* end = nullptr;
};

// Each generation doubles the segments, so g generations give 2^g segments and 2^g + 1 points: 6
// gives 64 segments and 65 points. Values outside 0 to 8 draw nothing and leave the line empty,
// which is why both 9 and -1 expect 0 points.
TEST_F(LightningBoltTest, TheLineHasOnePointMoreThanTheSegmentsOfTheLastPass) {
    LightningBolt* live = Make(1.0f);
    ASSERT_NE(live, nullptr);
    engine::LineRenderer* line = live->lineRenderer();
    struct Case {
        int generations;
        int points;
    };
    for (const Case c : {Case{0, 2}, Case{1, 3}, Case{2, 5}, Case{6, 65}, Case{8, 257}, Case{9, 0}, Case{-1, 0}}) {
        live->SetGenerations(c.generations);
        live->DrawBolt();
        ASSERT_EQ(line->positionCount(), c.points) << c.generations;
        EXPECT_TRUE(live->segments().empty()) << "the working list is cleared";
        // An empty line has no first or last point to look at.
        if (c.points == 0) continue;
        EXPECT_EQ(line->GetPosition(0), Vector3(0.0f));
        EXPECT_EQ(line->GetPosition(c.points - 1), Vector3(4.0f, 2.0f, 10.0f));
        float length = 0.0f;
        for (int i = 1; i < c.points; ++i) length += glm::distance(line->GetPosition(i - 1), line->GetPosition(i));
        // The small allowance covers rounding in the sum of up to 256 segment lengths; with 0
        // generations the path is exactly the straight line.
        EXPECT_GE(length, glm::length(Vector3(4.0f, 2.0f, 10.0f)) - 1e-4f) << "a jagged path is never shorter";
    }
}

TEST_F(LightningBoltTest, ABoltLivesItsOwnDurationAndFadesToTransparent) {
    LightningBolt* live = Make(0.5f);  // the template's own duration is 1 s
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->active());
    EXPECT_FALSE(bolt->active()) << "templates stay inactive";
    const engine::Ref<engine::GameObject> object(&live->gameObject());
    // The first step only starts the bolt, so the alpha is still whole after it. Each later step
    // takes 0.125 of 0.5 s, a quarter. A step of 0.125 is exact in binary, so no rounding builds
    // up in the shares.
    const float shares[] = {1.0f, 0.75f, 0.5f, 0.25f};
    for (const float share : shares) {
        world.Step(0.125);
        ASSERT_TRUE(object) << share;
        const std::vector<float> alphas = Alphas(*live);
        ASSERT_EQ(alphas.size(), 2u);
        // The share is applied to the template's alpha and not to the alpha of the step before: at
        // half time the first key is 0.8 * 0.5 = 0.4.
        EXPECT_FLOAT_EQ(alphas[0], 0.8f * share);
        EXPECT_FLOAT_EQ(alphas[1], 0.4f * share);
    }
    world.Step(0.125);  // 0.5 s gone
    EXPECT_FALSE(object);
}

// The timer is tested before the step is taken off it. At 0.01 it is still positive, so the second
// step does not redraw and leaves 0.01 - 0.04 = -0.03. The third step finds it below zero,
// redraws, and sets 0.05 - 0.03 - 0.04 = -0.02. Carrying the overshoot keeps the average rate
// right when frames are long.
TEST_F(LightningBoltTest, TheFirstShapeShowsOneRedrawAfterCreationAndOvershootIsCarried) {
    LightningBolt* live = Make(1.0f);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->lineRenderer()->positionCount(), 65) << "drawn when made";
    world.Step(0.04);
    EXPECT_EQ(live->lineRenderer()->positionCount(), 0) << "emptied when it starts";
    EXPECT_NEAR(live->boltTimer(), 0.01f, 1e-5f);
    world.Step(0.04);
    EXPECT_NEAR(live->boltTimer(), -0.03f, 1e-5f);
    EXPECT_EQ(live->lineRenderer()->positionCount(), 0);
    world.Step(0.04);  // redraw: the next interval is 0.05 - 0.03
    EXPECT_EQ(live->lineRenderer()->positionCount(), 65);
    EXPECT_NEAR(live->boltTimer(), -0.02f, 1e-5f);
    world.Step(0.04);  // redraw again at once
    EXPECT_NEAR(live->boltTimer(), -0.01f, 1e-5f);
}

TEST_F(LightningBoltTest, AGoneEndKeepsItsLastKnownPosition) {
    LightningBolt* live = Make(1.0f);
    ASSERT_NE(live, nullptr);
    end->transform().SetPosition({-3.0f, 1.0f, 6.0f});
    // The bolt takes a step while the end still exists, so the position it must remember is the
    // moved one and not the (4, 2, 10) it was made with.
    world.Step(0.02);
    EXPECT_EQ(live->EndPosition(), Vector3(-3.0f, 1.0f, 6.0f));
    world.DestroyImmediate(end);
    // Redrawn by hand after the end is gone. The drawing has to work from the remembered position,
    // as there is no transform left to read.
    live->DrawBolt();
    const engine::LineRenderer* line = live->lineRenderer();
    EXPECT_EQ(line->GetPosition(line->positionCount() - 1), Vector3(-3.0f, 1.0f, 6.0f));
    EXPECT_EQ(live->StartPosition(), Vector3(0.0f));
}

TEST_F(LightningBoltTest, ATemplateWithoutALineMakesNoBolt) {
    engine::GameObject* bare = world.CreateTemplateObject("Bare bolt");
    LightningBolt* lineless = bare->AddComponent<LightningBolt>();
    test::LogCapture log;
    EXPECT_EQ(lineless->CreateInstance(&start->transform(), &end->transform(), 1.0f), nullptr);
    EXPECT_TRUE(log.Contains("has no line renderer"));
    world.Step();
    // Both templates in this world carry the component as well, so a null result also shows that
    // the search passes over inactive templates.
    EXPECT_EQ(world.FindObjectOfType<LightningBolt>(), nullptr);
}

TEST_F(LightningBoltTest, UnderAnOrthographicMainCameraTheBoltStaysInItsPlane) {
    // Both ends now lie at z = 0, so any depth in the line comes from the sideways offsets alone.
    end->transform().SetPosition({4.0f, 2.0f, 0.0f});
    engine::GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    engine::Camera* camera = eye->AddComponent<engine::Camera>();
    const auto maxDepth = [](const engine::LineRenderer& line) {
        float most = 0.0f;
        for (int i = 0; i < line.positionCount(); ++i) most = std::max(most, std::abs(line.GetPosition(i).z));
        return most;
    };
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        LightningBolt* live = Make(1.0f);
        ASSERT_NE(live, nullptr);
        // With the orthographic camera the depth must be exactly zero, and with the perspective
        // one it must not be. Reading the line without a step works because the bolt is drawn when
        // it is made.
        EXPECT_EQ(maxDepth(*live->lineRenderer()) == 0.0f, orthographic) << orthographic;
    }
}

// The rule: take the component that is largest by absolute value, set the other two to 1, and
// solve for it so that the dot product is zero. For (-2, 1, 0.5) that is x, giving -(1 + 0.5) / -2
// = 0.75 and so (0.75, 1, 1) before normalizing. Dividing by the largest component avoids a
// division by zero; the zero vector has none and gets the fixed answer (1, 0, 0).
TEST(LightningPerpendicular, FollowsTheLargestComponentRule) {
    const float h = std::sqrt(0.5f);
    struct Case {
        Vector3 direction;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{1.0f, 0.0f, 0.0f}, {0.0f, h, h}},
        {{0.0f, 1.0f, 0.0f}, {h, 0.0f, h}},
        {{0.0f, 0.0f, 1.0f}, {h, h, 0.0f}},
        {{-2.0f, 1.0f, 0.5f}, glm::normalize(Vector3(0.75f, 1.0f, 1.0f))},
    };
    for (const Case& c : cases) {
        const Vector3 side = PerpendicularOf(c.direction);
        EXPECT_NEAR(glm::distance(side, c.expected), 0.0f, 1e-5f) << c.direction.x << "," << c.direction.y << "," << c.direction.z;
    }
    // These directions are checked by property instead of by a listed answer: the result must be
    // perpendicular and of unit length, including where the largest component is negative.
    for (const Vector3 d : {Vector3(1.0f, 2.0f, 3.0f), Vector3(-0.3f, 0.1f, 0.2f), Vector3(0.0f, -5.0f, 0.1f)}) {
        EXPECT_NEAR(glm::dot(PerpendicularOf(d), d), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(PerpendicularOf(d)), 1.0f, 1e-5f);
    }
}

}  // namespace
