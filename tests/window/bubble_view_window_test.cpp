/*
 * Drives the cross-promotion bubble view over the main menu and checks it through both its state
 * and its pixels. Three games with plain coloured pictures are handed to the manager, so the
 * colour in a bubble tells which game it holds. One test looks at the docked bubble, the other
 * presses and releases it and watches it float while the next game takes the dock. Positions pass
 * from world to touch space and then to image rows before a pixel is read.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "services/crosspromotion/bubble_cp_view.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/fake_cross_promotion_proxy.h"
#include "screen_root.h"
#include "window_fixture.h"

namespace {

using KxLib::CrossPromotion::AdType;
using UI::ConstGUI;
using windowtest::ScreenWindowTest;

// The main menu over scene "Home" with the cross-promotion manager holding the game's bubble
// view and three games whose pictures are plain colours, the game's time scale at 0.
class BubbleViewWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to check for
        // itself.
        if (IsSkipped()) return;
        StartScreens();
        world->LoadScene("Home");
        Frames(3);
        promotion = world->CreateGameObject("CrossPromotion")->AddComponent<CrossPromotionManager>();
        // Written straight into the field by name, and in place before SetAdType and Initialize
        // run.
        test::SetField(*promotion, "m_aCPViews", std::vector<engine::Ref<engine::GameObject>>{
                                                      world->resources().LoadTemplate("Prefabs/CrossPromotion/BubbleCPView")});
        promotion->SetAdType(AdType::Bubble);
        std::vector<std::shared_ptr<CrossPromotionAd>> ads;
        // Each colour has a different strongest channel except for orange, whose red leads, so
        // comparing two channels is enough to tell the games apart.
        const std::array<std::array<std::uint8_t, 3>, 3> colours{{{240, 120, 20}, {40, 200, 90}, {60, 90, 230}}};
        for (const auto& colour : colours) {
            auto ad = std::make_shared<CrossPromotionAd>("https://play.google.com/store/apps/details?id=com.example",
                                                         "https://cdn.example/picture.png", AdType::Bubble, 0);
            // The picture is supplied as PNG bytes here, so the test does not wait on the address
            // given above.
            EXPECT_TRUE(ad->SetImageBytes(test::PngBytes(m_folder.path(), 64, 64, colour)));
            ads.push_back(ad);
        }
        promotion->Initialize(ads, proxy);
        // With scaled time stopped, the bubbles can only arrive if their motion does not depend on
        // it.
        engine::Time::SetTimeScale(0.0f);
        manager->ReplaceUI(ConstGUI::mainMenu);
        Frames(80);
    }

    // Null when there is no current view or it is of another type, so the tests check the result
    // before using it.
    BubbleCPView* View() const { return dynamic_cast<BubbleCPView*>(promotion->currentView()); }
    glm::vec2 ScreenOf(const BubbleController& bubble) const {
        return glm::vec2(View()->camera()->WorldToScreenPoint(bubble.transform().position()));
    }
    // From the lower left (touch space) to the top left (image space).
    static glm::ivec2 ImagePoint(const glm::vec2 screen) {
        // In a 720-row image, touch y 0 becomes row 719 and y 719 becomes row 0; without the -1
        // the lowest point would fall outside.
        return {static_cast<int>(screen.x), windowtest::kHeight - 1 - static_cast<int>(screen.y)};
    }

    test::FakeCrossPromotionProxy proxy;
    CrossPromotionManager* promotion = nullptr;
};

TEST_F(BubbleViewWindow, OneBubbleWaitsDockedInTheCornerOfTheMainMenu) {
    ASSERT_EQ(manager->currentGUIId(), ConstGUI::mainMenu);
    BubbleCPView* const view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->bubblesInstances().size(), 1u);
    const BubbleController& docked = *view->bubblesInstances()[0].Get();
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("bubble_view_docked")));
    const glm::ivec2 centre = ImagePoint(ScreenOf(docked));
    EXPECT_LT(centre.x, 200);
    EXPECT_LT(centre.y, 200) << "the top left dock";
    const glm::ivec3 picture = Pixel(frame, centre);
    // Orange gives 240 - 20 = 220 here, while green gives 40 - 90 and blue 60 - 230, both
    // negative.
    EXPECT_GT(picture.r, picture.b + 80) << "the orange first game inside the bubble";
    // The counter badge beside it: the three games still waiting.
    EXPECT_EQ(view->quantityPopupText()->text, "3");
}

TEST_F(BubbleViewWindow, AThrownBubbleFloatsOverTheDarkenedMenu) {
    BubbleCPView* const view = View();
    ASSERT_NE(view, nullptr);
    // Taken before the touch, as the brightness to compare the darkened scene with.
    const engine::RgbaImage before = backend->Capture();
    // Refers to the bubble itself and not to a place in the list, so it still means the thrown one
    // after the next bubble joins.
    BubbleController& first = *view->bubblesInstances()[0].Get();
    view->OnPointerDown(ScreenOf(first));
    Frames(1);
    // The position is worked out again because a frame has passed since the press and the bubble
    // may have moved.
    view->OnPointerUp(ScreenOf(first));
    Frames(150);
    ASSERT_EQ(view->bubblesInstances().size(), 2u);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("bubble_view_floating")));
    EXPECT_NEAR(view->background()->image()->color.a, 0.6f, 1e-3f);
    // The thrown game floats, grown, within the screen (the menu's buttons may cover it).
    EXPECT_NEAR(first.transform().localScale().x, 1.6f, 1e-3f);
    EXPECT_FALSE(first.docked());
    const glm::vec2 floating = ScreenOf(first);
    EXPECT_GT(floating.x, 0.0f);
    EXPECT_LT(floating.x, static_cast<float>(windowtest::kWidth));
    EXPECT_GT(floating.y, 0.0f);
    EXPECT_LT(floating.y, static_cast<float>(windowtest::kHeight));
    const glm::ivec3 next = Pixel(frame, ImagePoint(ScreenOf(*view->bubblesInstances()[1].Get())));
    // Green gives 200 - 40 = 160, blue only 90 - 60 = 30 and orange a negative number, so only the
    // second game passes.
    EXPECT_GT(next.g, next.r + 60) << "the green next game in the dock";
    // Away from the bubbles the scene is darker than before.
    const glm::ivec2 corner{1200, 200};
    const glm::ivec3 was = Pixel(before, corner);
    const glm::ivec3 now = Pixel(frame, corner);
    // Multiplied before dividing to keep integer precision: a sum of 400 before must now be below
    // 300. A spot that was black to begin with could never pass, so the corner has to show some
    // light.
    EXPECT_LT(now.r + now.g + now.b, (was.r + was.g + was.b) * 3 / 4);
}

}  // namespace
