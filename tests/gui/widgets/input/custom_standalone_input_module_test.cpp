/*
 * Feeds simulated touches, mouse clicks and keys to the game's input module and counts the events
 * that recorder elements receive. The multi-touch switch is the centre of it: with it on, fingers
 * press independently, and with it off, the first touch alone is used. Cases that vary a setting
 * build a fresh scene for each value, because journal counts would otherwise add up across cases.
 */
#include "gui/widgets/input/custom_standalone_input_module.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "input_scene.h"

namespace {

class CustomInputModule : public ::testing::Test {
protected:
    // Finger 0 rests on A while finger 1 taps B.
    void RestOnAAndTapB(const uitest::EventRecorder& a, const uitest::EventRecorder& b) {
        // Finger 0 goes down a frame ahead of finger 1, which makes it the first touch. It is
        // lifted after the tap on B, so A's click, if there is one, comes last.
        s.input().BeginTouch(0, test::InputScene::CenterOf(a));
        s.scene.world.Step();
        s.scene.input.Tap(test::InputScene::CenterOf(b), 1);
        s.input().EndTouch(0);
        s.scene.world.Step();
    }

    test::InputScene s;
};

// The switch starts on, so a test for single touch has to turn it off itself.
TEST_F(CustomInputModule, StartsWithTheToolkitDefaultsAndAllTouches) {
    const CustomStandaloneInputModule& module = *s.module;
    EXPECT_EQ(module.horizontalAxis, "Horizontal");
    EXPECT_EQ(module.verticalAxis, "Vertical");
    EXPECT_EQ(module.submitButton, "Submit");
    EXPECT_EQ(module.cancelButton, "Cancel");
    EXPECT_EQ(module.inputActionsPerSecond, 10.0f);
    EXPECT_EQ(module.repeatDelay, 0.5f);
    EXPECT_FALSE(module.allowActivationOnMobileDevice());
    EXPECT_TRUE(module.m_supportMultiTouch);
    EXPECT_EQ(module.inputMode(), 0);
    EXPECT_FALSE(module.ForceAutoSelect());
}

// B gets neither a press nor a click, while the resting finger goes through its full press and
// release on A.
TEST_F(CustomInputModule, WithMultiTouchOffASecondFingerPressesNothing) {
    s.module->m_supportMultiTouch = false;
    const auto& a = s.Recorder("A", {-200.0f, 0.0f});
    const auto& b = s.Recorder("B", {200.0f, 0.0f});
    RestOnAAndTapB(a, b);
    EXPECT_EQ(s.Count("B.Down"), 0);
    EXPECT_EQ(s.Count("B.Click"), 0);
    EXPECT_EQ(s.Count("A.Click"), 1) << "the first finger still taps";
}

TEST_F(CustomInputModule, WithMultiTouchOnTwoFingersPressBoth) {
    const auto& a = s.Recorder("A", {-200.0f, 0.0f});
    const auto& b = s.Recorder("B", {200.0f, 0.0f});
    RestOnAAndTapB(a, b);
    EXPECT_EQ(s.Count("A.Down"), 1);
    EXPECT_EQ(s.Count("B.Down"), 1);
    EXPECT_EQ(s.Count("A.Click"), 1);
    EXPECT_EQ(s.Count("B.Click"), 1);
}

// With multi-touch on, an indirect touch is passed over. With it off, the first touch is taken
// whatever its type, so A gets one press.
TEST_F(CustomInputModule, IndirectTouchesCountOnlyAsTheSingleFirstTouch) {
    struct Case {
        bool multiTouch;
        int downs;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        test::InputScene fresh;
        fresh.module->m_supportMultiTouch = c.multiTouch;
        const auto& a = fresh.Recorder("A", {0.0f, 0.0f});
        fresh.input().BeginTouch(0, test::InputScene::CenterOf(a), engine::TouchType::Indirect);
        fresh.scene.world.Step();
        EXPECT_EQ(fresh.Count("A.Down"), c.downs) << "multi-touch " << c.multiTouch;
    }
}

TEST_F(CustomInputModule, QuickTapsOnOneObjectRaiseTheClickCount) {
    struct Case {
        int framesApart;  // at 60 frames a second
        int secondCount;
    };
    // 0.25 s and 0.35 s from press to press.
    for (const Case c : {Case{15, 2}, Case{21, 1}}) {
        test::InputScene fresh;
        auto& a = fresh.Recorder("A", {0.0f, 0.0f});
        fresh.scene.input.Tap(test::InputScene::CenterOf(a));
        EXPECT_EQ(a.lastClickCount, 1);
        // The tap itself takes up two frames, so 13 more frames put the second press 15 frames
        // after the first, or 0.25 s at 60 frames a second. With 21 frames it is 0.35 s, and the
        // count starts again at 1.
        fresh.scene.input.Step(c.framesApart - 2);
        fresh.scene.input.Tap(test::InputScene::CenterOf(a));
        EXPECT_EQ(a.lastClickCount, c.secondCount) << c.framesApart << " frames apart";
    }
}

TEST_F(CustomInputModule, AFingerDraggedOffTheButtonGivesNoClick) {
    for (const bool multiTouch : {true, false}) {
        test::InputScene fresh;
        fresh.module->m_supportMultiTouch = multiTouch;
        const auto& a = fresh.Recorder("A", {0.0f, 0.0f});
        const glm::vec2 start = test::InputScene::CenterOf(a);
        // The element is 120 wide, so its edge is 60 from the centre and a swipe of 300 ends well
        // outside. The pressed element still gets the release, but no click.
        fresh.scene.input.Swipe(start, start + glm::vec2(300.0f, 0.0f));
        EXPECT_EQ(fresh.Count("A.Down"), 1);
        EXPECT_EQ(fresh.Count("A.Up"), 1);
        EXPECT_EQ(fresh.Count("A.Click"), 0) << "multi-touch " << multiTouch;
    }
}

// The mouse has to keep working in single-touch mode when no finger is down.
TEST_F(CustomInputModule, WithoutTouchesTheMouseClicks) {
    s.module->m_supportMultiTouch = false;
    const auto& a = s.Recorder("A", {0.0f, 0.0f});
    s.scene.input.Click(test::InputScene::CenterOf(a));
    EXPECT_EQ(s.Count("A.Click"), 1);
}

TEST_F(CustomInputModule, NavigationRepeatsAHeldDirectionOnUnscaledTime) {
    auto& selected = s.Recorder("A", {0.0f, 0.0f});
    // Move events go to the selected object, so without a selection nothing would be counted.
    s.scene.eventSystem->SetSelectedGameObject(&selected.gameObject());
    // Game time stands still, so repeats can come from unscaled time alone.
    engine::Time::SetTimeScale(0.0f);
    s.scene.world.SetFrameDelta(0.04);
    s.input().SetKey(engine::KeyCode::LeftArrow, true);
    // 25 frames of 0.04 s make one second. Repeats at ten a second need more than 0.1 s, which is
    // first passed after three frames (0.12 s), and the next one at 1.04 s falls outside the run.
    s.scene.world.StepFrames(25);
    // The setter is static and belongs to no scene object, so the scale is put back before the
    // test ends. A failed EXPECT does not return early, so this line is reached in that case too.
    engine::Time::SetTimeScale(1.0f);
    // At once, past 0.5 s, then more than 0.1 s apart: 0.04, 0.56, 0.68, 0.8, 0.92.
    EXPECT_EQ(s.Count("A.Move"), 5);
    EXPECT_EQ(selected.lastMove, engine::ui::MoveDirection::Left);
}

TEST_F(CustomInputModule, TemplatesSetTheSwitchAndTheToolkitSettings) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("CustomStandaloneInputModule");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    for (const auto& field : type->fields) names.push_back(field.name);
    // The first name is the module's own switch, and the others are settings of the toolkit's
    // module, which have to be listed under the derived type as well.
    for (const char* name : {"m_supportMultiTouch", "horizontalAxis", "repeatDelay", "forceModuleActive"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

}  // namespace
