#include <string>

#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "character/support/worn_set.h"
#include "store_screens/custom/store_custom_preview_stage.h"
#include "screen_root.h"
#include "window_fixture.h"

namespace {

using windowtest::ScreenWindowTest;
using UI::ConstGUI;

// The game's customisation store over a dark screen with the inventory and the runner templates
// of the game's data: the part pages' item cards and the preview runner seen by the store's
// camera on the layer "UI3D".
class StoreCustomWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        AddDarkCamera();
        AddRunnerTemplates();
        StartScreens();
    }

};

TEST_F(StoreCustomWindow, TheHatPageShowsItsCardsUnderThePreviewRunner) {
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 5000.0f);
    inventory->GetCharacterCustomizationPartById("H019")->SetStock(1.0f);
    manager->ReplaceUI(ConstGUI::customizerStore, UI::ExtraPairs{"index", ConstGUI::CustomizerStore::hatCustom});
    Frames(90);
    ASSERT_NE(ZK::UI::StoreCustomPreviewStage::Of(*world).zorvikCharacterInstance.Get(), nullptr);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("store_custom_hats")));
    const glm::ivec3 background = Pixel(frame, {60, 300});
    EXPECT_GT(Differing(frame, {560, 120}, {720, 400}, background), 3000) << "the runner in the preview";
    EXPECT_GT(Differing(frame, {520, 420}, {760, 700}, background), 20000) << "the centred card";
    const glm::ivec3 tab = Pixel(frame, {150, 18});  // a tab, above its label
    EXPECT_GT(tab.b, tab.r + 20) << "the tab row";
}

}  // namespace
