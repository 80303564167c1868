/*
 * Opens the customisation store on one of its pages, lets it settle, and compares areas of the
 * captured frame with a background pixel of the same frame. A page passes when the preview area
 * and the centred card differ from that background in enough pixels, so the tests show that
 * something is drawn there, not which model or card it is. The stage's runner instance is checked
 * as well, so a missing preview runner is told apart from one that is not drawn.
 */
#include <string>

#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "character/support/worn_set.h"
#include "store_screens/custom/gui_set_custom.h"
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
    // Opens the store on the page and lets it settle.
    void Open(const int page) {
        // The page number travels to the store under the key "index", which picks the page it
        // opens on.
        manager->ReplaceUI(ConstGUI::customizerStore, UI::ExtraPairs{"index", page});
        Frames(90);
    }
    // The frame, saved under the name.
    engine::RgbaImage Shot(const std::string& name) {
        // A failed save is only an EXPECT, since an ASSERT cannot be used in a function that
        // returns a value; the caller still gets its frame.
        const engine::RgbaImage frame = backend->Capture();
        EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name)));
        return frame;
    }
};

TEST_F(StoreCustomWindow, TheHatPageShowsItsCardsUnderThePreviewRunner) {
    // Coins and one owned hat are put in the inventory before the store opens, so the page starts
    // with them.
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 5000.0f);
    inventory->GetCharacterCustomizationPartById("H019")->SetStock(1.0f);
    manager->ReplaceUI(ConstGUI::customizerStore, UI::ExtraPairs{"index", ConstGUI::CustomizerStore::hatCustom});
    Frames(90);
    ASSERT_NE(ZK::UI::StoreCustomPreviewStage::Of(*world).zorvikCharacterInstance.Get(), nullptr);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("store_custom_hats")));
    // Taken near the left edge, clear of the areas measured below, so no fixed background colour
    // is needed.
    const glm::ivec3 background = Pixel(frame, {60, 300});
    EXPECT_GT(Differing(frame, {560, 120}, {720, 400}, background), 3000) << "the runner in the preview";
    // The area is 240 x 280 = 67200 pixels, so a little under a third of it must differ.
    EXPECT_GT(Differing(frame, {520, 420}, {760, 700}, background), 20000) << "the centred card";
    const glm::ivec3 tab = Pixel(frame, {150, 18});  // a tab, above its label
    EXPECT_GT(tab.b, tab.r + 20) << "the tab row";
}

TEST_F(StoreCustomWindow, TheRunnerPageShowsTheRunnerCardsAndTheNameOfThePreviewedRunner) {
    Open(ConstGUI::CustomizerStore::characterSelection);
    const engine::RgbaImage frame = Shot("store_custom_runners");
    ASSERT_NE(ZK::UI::StoreCustomPreviewStage::Of(*world).zorvikCharacterInstance.Get(), nullptr);
    const glm::ivec3 background = Pixel(frame, {60, 300});
    EXPECT_GT(Differing(frame, {560, 120}, {720, 400}, background), 3000) << "the runner in the preview";
    EXPECT_GT(Differing(frame, {520, 420}, {760, 700}, background), 20000) << "the centred card";
    // A low bound, because thin letters cover few of the strip's 200 x 40 = 8000 pixels.
    EXPECT_GT(Differing(frame, {540, 380}, {740, 420}, background), 50) << "the runner's name";
}

TEST_F(StoreCustomWindow, TheBoardPageShowsTheRunnerOnItsRigAndTheBoardCards) {
    Open(ConstGUI::CustomizerStore::boardSelection);
    const engine::RgbaImage frame = Shot("store_custom_boards");
    ASSERT_NE(ZK::UI::StoreCustomPreviewStage::Of(*world).zorvikCharacterInstance.Get(), nullptr);
    const glm::ivec3 background = Pixel(frame, {60, 300});
    EXPECT_GT(Differing(frame, {560, 120}, {720, 400}, background), 3000) << "the runner on its board";
    EXPECT_GT(Differing(frame, {520, 420}, {760, 700}, background), 20000) << "the centred card";
}

TEST_F(StoreCustomWindow, TheSetPageShowsTheTriedOnSetAndItsCards) {
    Open(ConstGUI::CustomizerStore::setsCustom);
    // The ninja set, whose parts have models, centred and tried on.
    ZK::UI::GUISetCustom* const sets = world->FindObjectOfType<ZK::UI::GUISetCustom>();
    ASSERT_NE(sets, nullptr);
    // The index is looked up from the set's id, so the test does not depend on the order of the
    // cards. The jump needs the frames after it before the set is centred and worn.
    sets->horizontal()->GoToScreen(sets->GetIndexbyId(CharacterCustomizationSet::Ninja));
    Frames(90);
    const engine::RgbaImage frame = Shot("store_custom_sets");
    ASSERT_NE(ZK::UI::StoreCustomPreviewStage::Of(*world).zorvikCharacterInstance.Get(), nullptr);
    const glm::ivec3 background = Pixel(frame, {60, 300});
    EXPECT_GT(Differing(frame, {560, 120}, {720, 400}, background), 3000) << "the runner in the set";
    EXPECT_GT(Differing(frame, {520, 420}, {760, 700}, background), 20000) << "the centred card";
}

}  // namespace
