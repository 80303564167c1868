/*
 * Checks animation clips, which are read from JSON and write curve values into a game object tree,
 * and the Animation component that plays them. A clip finds its targets by object path and
 * property name and skips those it cannot find. The player tests share a fixture with a one-second
 * ramp of localPosition.x, so the position shown equals the clip time sampled. World steps advance
 * playback, while Sample shows a state at any time without a step.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/register_animation_types.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "support/log_capture.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationWrapMode;

// A linear ramp of localPosition.x from 0 to 1 over one second.
constexpr const char* kRamp = R"({"name": "Ramp", "curves": [{"property": "localPosition.x",
    "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}]})";

TEST(AnimationClip, ReadsNameLengthAndWrapModeWithTheirDefaults) {
    engine::World world;
    // The ramp gives no length or wrap mode, so the length comes from its last key at 1 second and
    // the mode falls back to Once.
    const auto ramp = AnimationClip::FromText("Clips/Ramp", kRamp);
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp->name(), "Ramp");
    EXPECT_FLOAT_EQ(ramp->length(), 1.0f);
    EXPECT_EQ(ramp->wrapMode(), AnimationWrapMode::Once);
    const auto named = AnimationClip::FromText("Clips/Fade", R"({"length": 2, "wrapMode": "loop"})");
    ASSERT_TRUE(named);
    // Without a name member the clip takes the last part of its path.
    EXPECT_EQ(named->name(), "Fade");
    EXPECT_FLOAT_EQ(named->length(), 2.0f);
    EXPECT_EQ(named->wrapMode(), AnimationWrapMode::Loop);
}

TEST(AnimationClip, MalformedFilesAreLoggedAndNull) {
    engine::World world;
    test::LogCapture log;
    // Each row breaks a rule of its own: the root is not an object, the length is negative, the
    // wrap mode is unknown, a curve names no property, key times run backwards, or the name is not
    // text.
    const char* const cases[] = {
        "[1]",
        R"({"length": -1})",
        R"({"wrapMode": "sometimes"})",
        R"({"curves": [{"path": "a", "curve": {"keys": []}}]})",
        R"({"curves": [{"property": "localScale.x", "curve": {"keys": [[1, 0, 0, 0], [0, 1, 0, 0]]}}]})",
        R"({"name": 3})",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(AnimationClip::FromText("Clips/Bad", text)) << text;
    }
    // The message carries the clip's path, so a bad file can be found from the log.
    EXPECT_TRUE(log.Contains("AnimationClip Clips/Bad"));
}

TEST(AnimationClip, SamplingWritesTransformsAndRegisteredFieldsBelowTheRoot) {
    engine::World world;
    engine::ui::RegisterUiTypes();
    engine::GameObject* root = world.CreateGameObject("Root");
    engine::GameObject* panel = world.CreateGameObject("Panel");
    panel->transform().SetParent(&root->transform(), false);
    auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
    // At 0.25 s the scale curve has risen to 2 × 0.25 = 0.5 and alpha has fallen to 1 - 2 × 0.25 =
    // 0.5. The last two curves have no target and must be skipped without disturbing the others.
    const auto clip = AnimationClip::FromText("Clips/Show", R"({"curves": [
        {"property": "localScale.y", "curve": {"keys": [[0, 0, 2, 2], [0.5, 1, 2, 2]]}},
        {"path": "Panel", "property": "CanvasGroup.alpha", "curve": {"keys": [[0, 1, -2, -2], [0.5, 0, -2, -2]]}},
        {"path": "Panel", "property": "CanvasGroup.interactable", "curve": {"keys": [[0, 1, 0, 0]]}},
        {"path": "Missing", "property": "localScale.x", "curve": {"keys": [[0, 5, 0, 0]]}},
        {"path": "Panel", "property": "CanvasGroup.unknown", "curve": {"keys": [[0, 5, 0, 0]]}}]})");
    ASSERT_TRUE(clip);
    // Set to the opposite of what the curve writes, so the later check can pass only if the sample
    // reached this field; a curve value of 1 becomes true.
    group->interactable = false;
    clip->SampleAnimation(*root, 0.25f);
    EXPECT_FLOAT_EQ(root->transform().localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_TRUE(group->interactable);
    // The curve for the missing object writes 5 to localScale.x; the root must not receive it in
    // that object's place.
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.0f);
}

TEST(AnimationClip, SamplingWritesOneChannelOfARegisteredColourField) {
    engine::World world;
    engine::ui::RegisterUiTypes();
    engine::GameObject* root = world.CreateGameObject("Root");
    auto* image = root->AddComponent<engine::ui::Image>();
    // Four different values, so a write to the wrong channel would be noticed.
    image->color = {0.1f, 0.2f, 0.3f, 0.4f};
    // Only r, g, b and a name a channel. The curve for "x", the one on a bool field and the one
    // for an absent component must change nothing.
    const auto clip = AnimationClip::FromText("Clips/Tint", R"({"curves": [
        {"property": "Image.color.g", "curve": {"keys": [[0, 1, 0, 0]]}},
        {"property": "Image.color.a", "curve": {"keys": [[0, 0.9, 0, 0]]}},
        {"property": "Image.color.x", "curve": {"keys": [[0, 5, 0, 0]]}},
        {"property": "Image.raycastTarget.r", "curve": {"keys": [[0, 0, 0, 0]]}},
        {"property": "Missing.color.r", "curve": {"keys": [[0, 5, 0, 0]]}}]})");
    ASSERT_TRUE(clip);
    clip->SampleAnimation(*root, 0.0f);
    EXPECT_FLOAT_EQ(image->color.r, 0.1f) << "the other channels keep their values";
    EXPECT_FLOAT_EQ(image->color.g, 1.0f);
    EXPECT_FLOAT_EQ(image->color.b, 0.3f);
    EXPECT_FLOAT_EQ(image->color.a, 0.9f);
    EXPECT_TRUE(image->raycastTarget) << "a field that is not a colour has no channels";
}

TEST(AnimationClip, SamplingShowsAndHidesObjectsBelowTheRoot) {
    engine::World world;
    engine::GameObject* root = world.CreateGameObject("Root");
    engine::GameObject* marker = world.CreateGameObject("Marker");
    marker->transform().SetParent(&root->transform(), false);
    marker->SetActive(false);
    const auto clip = AnimationClip::FromText("Clips/Blink", R"({"curves": [
        {"path": "Marker", "property": "gameObject.active", "curve": {"keys": [[0, 1, 0, 0], [0.5, 1, 0, 0], [0.51, 0, 0, 0]]}}]})");
    ASSERT_TRUE(clip);
    // Both keys around 0.25 s hold 1, so the marker is shown; from 0.51 s the curve holds 0.
    clip->SampleAnimation(*root, 0.25f);
    EXPECT_TRUE(marker->activeSelf());
    clip->SampleAnimation(*root, 0.6f);
    EXPECT_FALSE(marker->activeSelf());
    // The marker is inactive at this point, so the path lookup has to include inactive children,
    // or a hidden object could never be shown again.
    clip->SampleAnimation(*root, 0.0f);
    EXPECT_TRUE(marker->activeSelf()) << "an inactive object is still found by its path";
}

class AnimationPlayer : public ::testing::Test {
protected:
    AnimationPlayer() {
        engine::RegisterAnimationTypes();
        clip = AnimationClip::FromText("Clips/Ramp", kRamp);
        object = world.CreateGameObject("Animated");
        animation = object->AddComponent<Animation>();
        // Nothing plays until a test calls Play, so time and position start from a known state.
        animation->playAutomatically = false;
        animation->AddClip(clip.get());
        // With a time scale of 1, each Step moves playback by a quarter of the one-second ramp.
        world.SetFrameDelta(0.25);
    }
    float x() const { return object->transform().localPosition().x; }

    engine::World world;
    std::unique_ptr<AnimationClip> clip;
    engine::GameObject* object = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationPlayer, OncePlaysOnGameTimeShowsTheLastPoseAndStops) {
    // A name without a clip is refused, and nothing starts.
    EXPECT_FALSE(animation->Play("Other"));
    ASSERT_TRUE(animation->Play("Ramp"));
    world.Step();
    EXPECT_FLOAT_EQ(x(), 0.25f);
    // Playback follows scaled game time: a step at scale 0 leaves the pose where it was.
    world.time().timeScale = 0.0;
    world.Step();
    EXPECT_FLOAT_EQ(x(), 0.25f);
    world.time().timeScale = 1.0;
    // 0.25 + 3 × 0.25 reaches the end at 1.0. The last pose must still be written before the state
    // stops.
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(x(), 1.0f);
    EXPECT_FALSE(animation->IsPlaying("Ramp"));
    // Stopping sets the state's time back to 0 but leaves the object in its last pose.
    EXPECT_FLOAT_EQ(animation->GetState("Ramp")->time, 0.0f);
}

TEST_F(AnimationPlayer, WrapModesMapTheStateTimeIntoTheClip) {
    struct Case {
        AnimationWrapMode mode;
        float time;
        float shown;
    };
    // For a clip of one second, Loop maps 1.25 to the remainder 0.25, PingPong runs back from the
    // end to 2 - 1.25 = 0.75, and ClampForever holds 3 at 1.
    const Case cases[] = {
        {AnimationWrapMode::Loop, 1.25f, 0.25f},
        {AnimationWrapMode::PingPong, 1.25f, 0.75f},
        {AnimationWrapMode::ClampForever, 3.0f, 1.0f},
        {AnimationWrapMode::Once, 0.5f, 0.5f},
    };
    // The state is there as soon as the clip has been added; it does not have to be playing.
    engine::AnimationState* state = animation->GetState("Ramp");
    for (const Case& c : cases) {
        state->wrapMode = c.mode;
        state->time = c.time;
        EXPECT_FLOAT_EQ(state->WrappedTime(), c.shown) << static_cast<int>(c.mode);
    }
}

TEST_F(AnimationPlayer, ASampledStateShowsAnyMomentOnTheCallersClock) {
    engine::AnimationState* state = animation->GetState("Ramp");
    // Normalized time is a fraction of the length; with one second, 0.6 is also 0.6 s.
    state->SetNormalizedTime(0.6f);
    animation->Sample();  // not playing: nothing
    EXPECT_FLOAT_EQ(x(), 0.0f);
    // Given a state, Sample shows it even though nothing is playing; without an argument it shows
    // only playing states.
    animation->Sample(*state);
    EXPECT_FLOAT_EQ(x(), 0.6f);
    animation->Play("Ramp");
    // Once playing, the caller may move the time by hand, and Sample shows the new moment at once,
    // without a world step.
    state->time = 0.3f;
    animation->Sample();
    EXPECT_FLOAT_EQ(x(), 0.3f);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
