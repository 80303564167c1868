/*
 * Plays the full-screen fade in a paused world and compares the overlay's alpha frame by frame,
 * along with the frames on which its callbacks run. ShowGradient creates the overlay under the
 * manager's canvas, ContinueGradient releases its holds, and the overlay removes itself at the
 * end. Tests that check callbacks set start before the fade begins, because the journal counts
 * frames from there.
 */
#include "gui/widgets/gui_gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/gui_manager.h"
#include "support/log_capture.h"

namespace {

// Frames of 1/8 s, a screen manager on a canvas, and the game paused (time scale 0): the fade
// runs on real time.
class GUIGradientTest : public ::testing::Test {
protected:
    GUIGradientTest() {
        world.SetFrameDelta(kFrame);
        engine::GameObject* object = world.CreateGameObject("GUI Manager");
        canvas = object->AddComponent<engine::ui::Canvas>();
        object->AddComponent<UI::GUIManager>();
        // One frame runs at normal time scale before the pause, so the manager and the canvas are
        // past their first frame when a fade is shown.
        world.Step();
        world.time().timeScale = 0.0;
    }

    // The overlay's alpha, or -1 once it is gone.
    float Alpha() const {
        const GUIGradient* gradient = world.FindObjectOfType<GUIGradient>();
        // An overlay marked for destruction can still be found by the search, so it is counted as
        // gone here. The value -1 lies outside the range of an alpha and cannot be mistaken for
        // one.
        if (!gradient || gradient->gameObject().isBeingDestroyed()) return -1.0f;
        return gradient->GetComponent<engine::ui::Image>()->color.a;
    }
    // The alpha after each of `frames` frames.
    std::vector<float> Run(int frames) {
        std::vector<float> alphas;
        for (int i = 0; i < frames; ++i) {
            world.Step();
            alphas.push_back(Alpha());
        }
        return alphas;
    }
    UI::Action Note(const std::string& what) {
        // start is read when the callback runs, not when it is made.
        return [this, what] { journal.push_back(what + "@" + std::to_string(world.time().frameCount - start)); };
    }

    // An eighth is exact in binary, which lets the tests compare times and alphas without a
    // tolerance.
    static constexpr double kFrame = 0.125;
    engine::World world;
    engine::ui::Canvas* canvas = nullptr;
    std::vector<std::string> journal;
    long long start = 0;
};

TEST_F(GUIGradientTest, ShowGradientOfOneSecondIsBlackAtHalfASecondAndGoneAfterOne) {
    const GUIGradient* gradient = GUIGradient::ShowGradient(1.0f);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(GUIGradient::instanceGradient(), gradient);
    EXPECT_EQ(gradient->gameObject().name(), "Gradient");
    EXPECT_EQ(gradient->transform().parent(), &canvas->transform());
    EXPECT_EQ(gradient->transform().localPosition().z, -200.0f);
    const auto* rect = gradient->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(0.0f, 0.0f));
    const engine::Color color = gradient->GetComponent<engine::ui::Image>()->color;
    EXPECT_EQ(color.r + color.g + color.b, 0.0f);

    // Each half of the fade lasts 0.5 s, or four frames, so alpha moves by 0.125 / 0.5 = 0.25 a
    // frame. The first frame still shows 0, the fifth is black and the ninth finds the overlay
    // gone.
    EXPECT_EQ(Run(9), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, -1.0f}));
    EXPECT_EQ(GUIGradient::instanceGradient(), nullptr);
}

// Fading in over 0.25 s gives 0, 0.5 and 1, so black is reported at frame 3. With both holds set,
// two ContinueGradient calls are needed, and the screen stays black between them.
TEST_F(GUIGradientTest, HoldsAreReleasedAfterHoldFirstAndTheSolidTimeIsRealTime) {
    start = world.time().frameCount;
    GUIGradient::ShowGradient(0.25f, 0.5f, 0.25f, true, true, Note("finished"), Note("black"));
    Run(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"black@3"}));
    EXPECT_EQ(Alpha(), 1.0f);

    GUIGradient::ContinueGradient();  // the after-hold
    Run(10);
    EXPECT_EQ(Alpha(), 1.0f);
    GUIGradient::ContinueGradient();  // the before-hold: the solid half second follows
    const long long released = world.time().frameCount - start;
    const std::vector<float> alphas = Run(9);
    // Black for one frame plus four more of the solid 0.5 s, then 0.5 on the way out. The overlay
    // is gone at the seventh frame, the same one on which the finished callback is noted.
    EXPECT_EQ(alphas, (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, -1.0f, -1.0f, -1.0f}));
    EXPECT_EQ(journal, (std::vector<std::string>{"black@3", "finished@" + std::to_string(released + 7)}));
}

// With one hold set, a single release is enough, and with no solid time the fade out begins at
// once. The finished callback is null here, which is allowed.
TEST_F(GUIGradientTest, TheAfterHoldAloneKeepsTheScreenBlackUntilReleased) {
    start = world.time().frameCount;
    GUIGradient::ShowGradient(0.25f, 0.0f, 0.25f, false, true, nullptr, Note("black"));
    Run(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"black@3"}));
    Run(20);
    EXPECT_EQ(Alpha(), 1.0f);
    GUIGradient::ContinueGradient();
    EXPECT_EQ(Run(3), (std::vector<float>{1.0f, 0.5f, -1.0f}));
}

TEST_F(GUIGradientTest, DurationsOfZeroOrLessAreInstantWithoutInvalidAlpha) {
    // NaN compares false with any number, so a check such as duration <= 0 does not catch it, and
    // a division by zero would give an invalid alpha.
    for (const float duration : {0.0f, -1.0f, std::nanf("")}) {
        journal.clear();
        start = world.time().frameCount;
        GUIGradient::ShowGradient(duration, 0.0f, duration, false, false, Note("finished"), Note("black"));
        world.Step();
        // Both callbacks come on the first frame, black before finished. The overlay is gone a
        // frame later, so the next round starts without one.
        EXPECT_EQ(journal, (std::vector<std::string>{"black@1", "finished@1"})) << duration;
        world.Step();
        EXPECT_EQ(Alpha(), -1.0f);
    }
}

TEST_F(GUIGradientTest, ContinueWithoutAFadeDoesNothing) {
    GUIGradient::ContinueGradient();
    EXPECT_EQ(GUIGradient::instanceGradient(), nullptr);
}

}  // namespace
