/*
 * Covers the JSON form of AnimationCurve: an object with a keys array, four numbers per key, and
 * optional wrap mode names. FromJson returns an empty result and logs a warning for the bad
 * shapes, so callers have to test the result before using it. Writing a curve and reading it back
 * through text must give an equal curve.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/math/animation_curve.h"
#include "support/log_capture.h"

namespace {

using engine::AnimationCurve;
using engine::WrapMode;
using Json = nlohmann::ordered_json;

TEST(AnimationCurveJson, ReadsTheCompactForm) {
    const auto curve = AnimationCurve::FromJson(
        Json::parse(R"({"keys":[[0,1,0,0.5],[2,3,1,0]],"preWrap":"pingpong","postWrap":"loop"})"));
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->length(), 2);
    EXPECT_EQ(curve->keys()[0], (engine::Keyframe{0.0f, 1.0f, 0.0f, 0.5f}));
    EXPECT_EQ(curve->keys()[1], (engine::Keyframe{2.0f, 3.0f, 1.0f, 0.0f}));
    EXPECT_EQ(curve->preWrapMode(), WrapMode::PingPong);
    EXPECT_EQ(curve->postWrapMode(), WrapMode::Loop);
}

TEST(AnimationCurveJson, WrapModesDefaultToClamp) {
    const auto curve = AnimationCurve::FromJson(Json::parse(R"({"keys":[]})"));
    ASSERT_TRUE(curve);
    // An empty keys array is a valid curve, whereas a missing one is refused.
    EXPECT_EQ(curve->length(), 0);
    EXPECT_EQ(curve->preWrapMode(), WrapMode::Clamp);
    EXPECT_EQ(curve->postWrapMode(), WrapMode::Clamp);
}

TEST(AnimationCurveJson, RoundTripsExactly) {
    // 0.1 and 1e-7 have no exact binary form, so the text needs enough digits to give back the
    // same floats.
    AnimationCurve curve({{0.1f, 0.2f, 0.3f, 0.4f}, {1.7f, -2.5f, 1e-7f, 123456.789f}});
    curve.SetPostWrapMode(WrapMode::PingPong);
    const Json json = curve.ToJson();
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test.
    EXPECT_EQ(json.dump().rfind(R"({"keys":[[)", 0), 0u);
    EXPECT_EQ(json["preWrap"], "clamp");
    EXPECT_EQ(json["postWrap"], "pingpong");
    EXPECT_EQ(AnimationCurve::FromJson(Json::parse(json.dump())), curve);
}

TEST(AnimationCurveJson, RejectsBadShapesWithAWarning) {
    // 1e39 fits a double but not a float. Key times must rise strictly, so 1, 1 and 2, 1 both
    // fail; the constructor, in contrast, sorts its keys.
    const char* const cases[] = {
        R"([])",
        R"({})",
        R"({"keys":{}})",
        R"({"keys":[[0,1,0]]})",
        R"({"keys":[[0,1,0,0,0]]})",
        R"({"keys":[0]})",
        R"({"keys":[[0,"1",0,0]]})",
        R"({"keys":[[0,true,0,0]]})",
        R"({"keys":[[0,null,0,0]]})",
        R"({"keys":[[0,1e39,0,0]]})",
        R"({"keys":[[1,0,0,0],[1,2,0,0]]})",
        R"({"keys":[[2,0,0,0],[1,2,0,0]]})",
        R"({"keys":[],"preWrap":"bounce"})",
        R"({"keys":[],"postWrap":3})",
        R"({"keys":[],"speed":1})",
    };
    for (const char* text : cases) {
        test::LogCapture log;
        EXPECT_FALSE(AnimationCurve::FromJson(Json::parse(text))) << text;
        EXPECT_TRUE(log.Contains("AnimationCurve")) << text;
    }
}

}  // namespace
