/*
 * Checks that a distance broadcast through Messenger ends up as the right bend vector in the
 * shader globals. Tests build a component with hand-made curves, broadcast a distance in units
 * run, and read the global back straight away, without stepping the world. The component turns the
 * distance into a curve time per axis, wraps it at the curve's end, scales each axis by its curve
 * value and sums the results. The bend lives in global shader state, so it must also be reset when
 * the component is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/effects/curvy_variation_over_time.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/shader_globals.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "support/component_fields.h"

namespace {

using ZK::Effects::CurveAxis;
using ZK::Effects::CurvyVariationOverTime;

class CurvyWorldTest : public ::testing::Test {
protected:
    CurvyWorldTest() { RegisterCharacterTypes(); }

    // A curve from 0 at time 0 up to 1 at time 1 and back to 0 at time 2, bending along `axis`.
    static CurveAxis Tent(const engine::Vector2 axis) {
        CurveAxis curve;
        // The tangents match the slopes between the keys, 1 going up and -1 coming down, so the
        // curve is straight on both sides. Expected values can then be worked out by hand: time
        // 0.5 and time 1.5 both give 0.5.
        curve.interpolation = engine::AnimationCurve(
            {engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f), engine::Keyframe(1.0f, 1.0f, 1.0f, -1.0f), engine::Keyframe(2.0f, 0.0f, -1.0f, -1.0f)});
        curve.axis = axis;
        return curve;
    }
    CurvyVariationOverTime& Make(std::vector<CurveAxis> axes) {
        auto* curvy = world.CreateGameObject("Curvy")->AddComponent<CurvyVariationOverTime>();
        // The curves are written into the field by name after the component has been added, so
        // what it does on being added runs without them.
        test::SetField(*curvy, "m_interpolation", std::move(axes));
        return *curvy;
    }
    static void Run(const float distance) { Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, distance); }
    static glm::vec4 Bend() { return engine::Shader::GetGlobalVector(CurvyVariationOverTime::kCurveAxisProperty); }

    engine::World world;
};

// The distances show 1024 units to one unit of curve time: 512 gives time 0.5 and a bend of 0.5.
// The curve ends at time 2, hence the loop of 2048. For the last case, 6656 is three loops (6144)
// plus 512, so the bend is 0.5 again.
TEST_F(CurvyWorldTest, ACurveEndingAtTime2LoopsEvery2048Units) {
    CurvyVariationOverTime& curvy = Make({Tent({1.0f, 0.0f})});
    struct Case {
        float distance;
        float bend;
    };
    const Case cases[] = {{512.0f, 0.5f}, {1024.0f, 1.0f}, {1536.0f, 0.5f}, {2048.0f, 0.0f},
                          {2560.0f, 0.5f}, {3072.0f, 1.0f}, {4096.0f, 0.0f}, {6656.0f, 0.5f}};
    for (const Case& c : cases) {
        Run(c.distance);
        EXPECT_NEAR(Bend().x, c.bend, 1e-4f) << c.distance;
        EXPECT_EQ(Bend().y, 0.0f);
        // The axis keeps its own wrapped position in curve time, from 0 up to but not including 2.
        // At 2048 it must therefore read 0 and not 2.
        EXPECT_GE(curvy.interpolation()[0].distance(), 0.0f);
        EXPECT_LT(curvy.interpolation()[0].distance(), 2.0f) << c.distance;
    }
    // The component's own distance is the raw value last broadcast and is not wrapped with the
    // axes.
    EXPECT_FLOAT_EQ(curvy.distance(), 6656.0f);
}

TEST_F(CurvyWorldTest, AxesAddUpAndAKeylessCurveAddsNothing) {
    CurveAxis slow = Tent({0.0f, 2.0f});
    // A length of 2048 halves the speed along the curve: 1024 units reach time 0.5, where the tent
    // is 0.5, and the axis of 2 turns that into a y bend of 1.
    slow.lenght = 2048.0f;
    // With no keys there is no end time to wrap at. The large axis of 5 would show up in both x
    // and y if this curve added anything.
    CurveAxis keyless;
    keyless.axis = {5.0f, 5.0f};
    Make({Tent({1.0f, 0.0f}), slow, keyless});
    Run(1024.0f);
    EXPECT_NEAR(Bend().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Bend().y, 1.0f, 1e-4f) << "half way up the slow curve, times 2";
    EXPECT_EQ(Bend().z, 0.0f);
    EXPECT_EQ(Bend().w, 0.0f);
}

TEST_F(CurvyWorldTest, TheBendGoesBackToZeroWhenTheComponentGoes) {
    CurvyVariationOverTime& curvy = Make({Tent({1.0f, 1.0f})});
    Run(512.0f);
    // A bend must be present first, or the zero expected after the destruction would prove
    // nothing.
    ASSERT_NE(Bend().x, 0.0f);
    world.DestroyImmediate(&curvy.gameObject());
    EXPECT_EQ(Bend(), glm::vec4(0.0f));
    // At 1024 units the tent is at its peak, so a handler still subscribed would write a bend of 1
    // here.
    Run(1024.0f);
    EXPECT_EQ(Bend(), glm::vec4(0.0f)) << "unsubscribed";
}

}  // namespace
