/*
 * Drives toggles, sliders, scroll views and input fields through scripted taps, drags, wheel turns
 * and typing, and checks both their state and the events they raise. Listeners collect the events
 * in vectors, so a test can tell a silent change from a reported one. Pointer positions are screen
 * pixels; on the 720 x 1280 screen the canvas scale is 1, so layout sizes can be used directly
 * when working them out. Input that is only queued, such as typed text or a wheel turn, is
 * followed by a world step before its effect is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "ui_scene.h"

namespace {

using engine::ui::RectTransform;

TEST(ToggleWidget, FlipsOnTapAndReportsEveryChange) {
    uitest::UiScene scene;
    auto* toggle = scene.ImageElement("Sound", scene.root(), glm::vec2(0.0f), glm::vec2(100.0f))
                       .gameObject()
                       .AddComponent<engine::ui::Toggle>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    const glm::vec2 point = uitest::UiScene::CenterOf(*toggle);
    scene.input.Tap(point);
    scene.input.Tap(point);
    // The two taps took the toggle from on to off and back on, so setting it on changes nothing
    // and raises no event. The silent setter then turns it off without one, and a tap on a toggle
    // that isn't interactable does nothing. Only the two taps are recorded.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    toggle->interactable = false;
    scene.input.Tap(point);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

class SliderWidget : public ::testing::Test {
protected:
    SliderWidget() {
        // The track is centred on the screen, so it runs from 360 - 200 = 160 to 560 across, at
        // height 640. TrackPoint relies on these numbers.
        RectTransform& track = scene.Element("Volume", scene.root(), glm::vec2(0.0f), {400.0f, 40.0f});
        track.gameObject().AddComponent<engine::ui::Image>();
        fill = &scene.Element("Fill", track);
        handle = &scene.Element("Handle", track, glm::vec2(0.0f), {20.0f, 20.0f});
        slider = track.gameObject().AddComponent<engine::ui::Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->SetMaxValue(10.0f);
        // Added after the limit is set, so the vector holds only what the tests themselves cause.
        slider->onValueChanged.AddListener([this](float value) { changes.push_back(value); });
    }
    // Fractions outside 0 to 1 are allowed and give points beyond the track: 1.5 is x = 760.
    glm::vec2 TrackPoint(float fraction) const { return {160.0f + 400.0f * fraction, 640.0f}; }

    uitest::UiScene scene;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    engine::ui::Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderWidget, ValuesAreClampedRoundedAndShown) {
    slider->SetValue(15.0f);
    slider->SetValue(10.0f);
    EXPECT_EQ(changes, (std::vector<float>{10.0f})) << "clamped, and no event for the same value";
    slider->SetWholeNumbers(true);
    // Rounded to 3 before it is stored, so the value, the event and the visuals agree. On a range
    // of 0 to 10 that is 0.3 of the track.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    // The fill spans from 0 to the value, while both handle anchors sit on the value, so the
    // handle moves without stretching.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.3f);
    slider->SetValueWithoutNotify(7.0f);
    // Still the events for 10 and 3; the silent setter added none.
    EXPECT_EQ(changes.size(), 2u);
    slider->SetMaxValue(5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f) << "a new limit clamps the value";
}

TEST_F(SliderWidget, PressAndDragSetTheValueAlongTheTrack) {
    scene.input.Tap(TrackPoint(0.75f));
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // The press alone already sets 0.2 * 10 = 2, before any drag, which is why the second recorded
    // change is 2.
    scene.input.Press(TrackPoint(0.2f));
    scene.input.DragTo(TrackPoint(0.5f), 3);
    scene.input.DragTo(TrackPoint(1.5f), 1);
    scene.input.Release();
    EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "held past the end";
    EXPECT_FLOAT_EQ(changes.front(), 7.5f);
    EXPECT_FLOAT_EQ(changes[1], 2.0f);
    // Values now grow towards the left, so a tap at three quarters of the track means a quarter of
    // the range, 2.5. The fill covers the part from 0.75 to the right end.
    slider->direction = engine::ui::SliderDirection::RightToLeft;
    scene.input.Tap(TrackPoint(0.75f));
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f) << "a reversed fill runs from the right";
}

// A 400 x 400 view on a 1200 x 400 content, scrolling sideways.
class ScrollView : public ::testing::Test {
protected:
    ScrollView() {
        RectTransform& view = scene.Element("Scroll", scene.root(), glm::vec2(0.0f), glm::vec2(400.0f));
        view.gameObject().AddComponent<engine::ui::Image>();
        // With anchor and pivot both at the top left, the content's anchored x is the scroll
        // offset itself: 0 shows the left end and 400 - 1200 = -800 the right end.
        content = &scene.Element("Content", view, glm::vec2(0.0f), {1200.0f, 400.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetAnchoredPosition(glm::vec2(0.0f));
        scroll = view.gameObject().AddComponent<engine::ui::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        // Reports the normalized position, where 0 is the left end and 1 the right end.
        scroll->onValueChanged.AddListener([this](glm::vec2 position) { reported.push_back(position.x); });
    }
    float x() const { return content->anchoredPosition().x; }

    uitest::UiScene scene;
    RectTransform* content = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollView, DragMovesTheContentAndInertiaCarriesItOn) {
    const glm::vec2 center(360.0f, 640.0f);
    scene.input.Press(center);
    scene.input.DragTo(center - glm::vec2(300.0f, 0.0f), 5);
    // The drag starts at the first step (60 px); the four after it move the content.
    EXPECT_FLOAT_EQ(x(), -240.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f) << "the vertical axis is off";
    scene.input.Release();
    const float released = x();
    // Kept from the moment of release, so the next step can be checked for both movement and
    // slowing. Negative means the content moves left.
    const float speed = scroll->velocity().x;
    EXPECT_LT(speed, -1000.0f);
    scene.world.Step();
    EXPECT_LT(x(), released) << "the content glides on after the finger is lifted";
    EXPECT_GT(scroll->velocity().x, speed) << "and slows down";
    scene.world.StepFrames(600);
    // Compared exactly: the glide must come to a full stop, not merely become slow.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    EXPECT_NEAR(x(), -800.0f, 0.5f) << "sprung back to the right end after overshooting it";
    EXPECT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 1.0f, 1e-3f);
}

// A button on the content: a press that moves less than the drag threshold clicks it; one that
// moves past it scrolls the view and lets the button go without a click.
TEST_F(ScrollView, APressThatStaysUnderTheThresholdClicksAButtonOnTheContentADragDoesNot) {
    // Once the anchors move to the content's top left, the item's centre is 200 right and 200 down
    // from there, the middle of the 400 x 400 view.
    engine::ui::Image& image = scene.ImageElement("Item", *content, {200.0f, -200.0f}, glm::vec2(200.0f));
    image.rectTransform()->SetAnchorMin({0.0f, 1.0f});
    image.rectTransform()->SetAnchorMax({0.0f, 1.0f});
    int clicks = 0;
    image.gameObject().AddComponent<engine::ui::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    scene.world.Step();
    const glm::vec2 at = uitest::UiScene::CenterOf(image);
    struct Case {
        float moved;
        int clicks;
        bool scrolls;
    };
    for (const Case& c : {Case{0.0f, 1, false}, Case{9.0f, 1, false}, Case{60.0f, 0, true}}) {
        SCOPED_TRACE(c.moved);
        clicks = 0;
        // Puts the content back at the start and at rest. An offset left by an earlier case would
        // move the button away from the press point and make the x() check below report the wrong
        // case.
        content->SetAnchoredPosition(glm::vec2(0.0f));
        scroll->SetVelocity(glm::vec2(0.0f));
        scene.input.Press(at);
        scene.input.DragTo(at - glm::vec2(c.moved, 0.0f), 3);
        scene.input.Release();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(x() < 0.0f, c.scrolls) << x();
    }
}

TEST_F(ScrollView, InertiaDecaysByTheRatePerUnscaledSecond) {
    scene.world.Step();
    // Halfway along the 800 of travel, far enough from both ends that no spring or clamp affects
    // the glide.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(x(), -400.0f);
    scroll->SetVelocity({-500.0f, 0.0f});
    engine::Time::SetTimeScale(0.0f);
    scene.world.Step(0.1);
    // A factor of 0.135 per second over 0.1 s leaves about 0.8185 of the speed, or -409.3. The
    // content then moves by that reduced speed, about 40.9 to the left, not by the original 500.
    const float expected = -500.0f * std::pow(0.135f, 0.1f);
    EXPECT_NEAR(scroll->velocity().x, expected, 1e-2f);
    EXPECT_NEAR(x(), -400.0f + expected * 0.1f, 1e-2f) << "moves at time scale 0";
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), (400.0f - expected * 0.1f) / 800.0f, 1e-4f);
    // With inertia off, the next step drops the remaining velocity at once instead of letting it
    // decay.
    scroll->inertia = false;
    scene.world.Step(0.1);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollView, ElasticSpringsBackAndClampedStopsAtTheEdge) {
    // Pulls the content 150 past its left end, which reads as -150 / 800 = -0.1875.
    content->SetAnchoredPosition({150.0f, 0.0f});
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 0.0f) << "past the left end reads below 0";
    scene.world.StepFrames(60);
    EXPECT_NEAR(x(), 0.0f, 0.5f);

    scroll->movementType = engine::ui::MovementType::Clamped;
    // Fast enough to cross the whole range in one step, so only clamping can leave the content
    // exactly at -800.
    scroll->SetVelocity({-100000.0f, 0.0f});
    scene.world.Step();
    EXPECT_FLOAT_EQ(x(), -800.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollView, WheelScrollsAlongTheOnlyAxis) {
    scroll->movementType = engine::ui::MovementType::Clamped;
    scroll->scrollSensitivity = 20.0f;
    // The pointer has to be over the view for the wheel to reach it; this is the view's centre.
    scene.input.input().SetMousePosition({360.0f, 640.0f});
    scene.world.Step();
    // This would move the content right by 3 * 20 = 60, past the left end, so clamping holds it at
    // 0. The opposite turn below moves it the same 60 the other way.
    scene.input.input().Scroll({0.0f, -3.0f});
    scene.world.Step();
    EXPECT_FLOAT_EQ(x(), 0.0f) << "clamped at the left end";
    scene.input.input().Scroll({0.0f, 3.0f});
    scene.world.Step();
    EXPECT_FLOAT_EQ(x(), -60.0f) << "the vertical wheel scrolls the horizontal-only view";
}

TEST(InputFieldWidget, EditsWhileSelectedAndReportsTheEnd) {
    uitest::UiScene scene;
    engine::ui::Image& box = scene.ImageElement("Nickname", scene.root(), glm::vec2(0.0f), {300.0f, 60.0f});
    auto* label = scene.Element("Text", *box.rectTransform()).gameObject().AddComponent<engine::ui::Text>();
    auto* field = box.gameObject().AddComponent<engine::ui::InputField>();
    field->textComponent = label;
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](std::string text) { ended.push_back(std::move(text)); });

    // Nothing is selected yet, so this text must be gone by the time the tap starts the edit.
    scene.input.input().TypeText("ignored");
    scene.input.Tap(uitest::UiScene::CenterOf(*field));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "") << "typing before the edit began is not taken";
    // The accented letter is two bytes in UTF-8 and the limit counts characters, so the result is
    // four characters in five bytes. A hex escape takes in every hex digit that follows it, so the
    // letter after one in these strings must not be 0 to 9 or a to f.
    scene.input.input().TypeText("h\xC3\xA9llo!");
    scene.world.Step();
    EXPECT_EQ(field->text(), "h\xC3\xA9ll") << "four characters, the accented one whole";
    EXPECT_EQ(label->text, field->text());
    // Each backspace removes one character from the end, here the two letters l.
    scene.input.input().TypeText("\b\b");
    scene.world.Step();
    EXPECT_EQ(field->text(), "h\xC3\xA9");
    // The newline ends the edit and is not part of the reported text.
    scene.input.input().TypeText("y\n");
    scene.world.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"h\xC3\xA9y"}));

    scene.input.Tap(uitest::UiScene::CenterOf(*field));
    // A point far outside the field, which covers 210 to 510 across and 610 to 670 up. The end is
    // reported although nothing was typed in this second edit.
    scene.input.Tap({10.0f, 10.0f});
    EXPECT_EQ(ended.size(), 2u) << "leaving the field ends the edit too";
}

}  // namespace
