/*
 * Opens the set popup on its buy page and on its equip page and checks both by colours at fixed
 * points and areas of the captured frame. The fixture puts the camera, the templates and the set
 * manager in place before it starts the screens. Colours are compared with each other or with a
 * background sample, not with exact values.
 */
#include <string>

#include "character/sets/set_manager.h"
#include "character/support/worn_set.h"
#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "screen_root.h"
#include "window_fixture.h"

namespace {

using windowtest::ScreenWindowTest;
using UI::ConstGUI;

// The game's set screen over a dark screen with the inventory, the set manager and the runner
// templates of the game's data: page 0 for the Ninja set with its boots bought, and page 1
// showing the Ninja set on a runner seen by the preview camera on the layer "UI3D".
class SetsPopupWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        AddDarkCamera();
        AddRunnerTemplates();
        world->CreateGameObject("Sets")->AddComponent<ZK::SetManager>();
        StartScreens();
    }

    void OpenSets(int page, const UI::ExtraPairs& extras) {
        // The popup is opened first, so that currentGUI() is the popup when the extras are handed
        // on. The 40 frames let the page take them and settle before a capture.
        manager->ShowPopup(ConstGUI::sets, UI::ExtraPairs{"index", page});
        UI::GUISubGUIBase::PutExtra(manager->currentGUI(), extras);
        Frames(40);
    }
};

TEST_F(SetsPopupWindow, TheBuyPageShowsTheSetsPartsAndOnePricePanel) {
    // The boots are given before the page opens, so that it is built with them already owned.
    inventory->GetCharacterCustomizationPartById("B019")->SetStock(1.0f);
    OpenSets(ConstGUI::Sets::buyCustomSet, {"products", inventory->GetSetParts(CharacterCustomizationSet::Ninja)});
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("sets_buy_page")));
    const glm::ivec3 panel = Pixel(frame, {200, 200});
    EXPECT_GT(panel.b, panel.r + 10) << "the page's dark blue panel";
    const glm::ivec3 marker = Pixel(frame, {930, 262});
    EXPECT_GT(marker.g, marker.r + 10) << "the boots' bought marker";
    const glm::ivec3 price = Pixel(frame, {480, 440});
    EXPECT_GT(price.r, price.b + 60) << "one price panel";
    EXPECT_GT(price.g, price.b + 40);
    // Where a second price panel would stand, red and blue together differ by less than 20 from
    // the panel sample, so only the page's background is there.
    const glm::ivec3 noSecond = Pixel(frame, {700, 465});
    EXPECT_LT(std::abs(noSecond.r - panel.r) + std::abs(noSecond.b - panel.b), 20) << "and no second one";
}

TEST_F(SetsPopupWindow, TheEquipPageShowsTheSetOnThePreviewRunner) {
    OpenSets(ConstGUI::Sets::equipCustomSet, {"setType", CharacterCustomizationSet::Ninja, "products",
                                              inventory->GetSetParts(CharacterCustomizationSet::Ninja)});
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("sets_equip_preview")));
    // The sample at (200, 300) is plain background. The runner's box holds 160 x 280 = 44800
    // pixels, so over 4000 differing ones is about a tenth of it.
    EXPECT_GT(Differing(frame, {560, 160}, {720, 440}, Pixel(frame, {200, 300})), 4000) << "the runner in the preview";
    // This box lies around the sample point itself, and up to 49 differing pixels are let through
    // as noise.
    EXPECT_LT(Differing(frame, {160, 160}, {320, 400}, Pixel(frame, {200, 300})), 50) << "nothing beside it";
}

}  // namespace
