/*
 * Opens the share popup with an "index" extra that picks the page, then looks at what that page
 * built. The endless page owns a separate rig whose camera draws the runner and the run's result
 * into a texture shown on the page, so the tests reach runner, board and texts through the page's
 * accessors. The fixture puts the rules and the track registry into the world first, since the
 * popup is opened over a run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/mesh_text.h"
#include "engine/ui/raw_image.h"
#include "gui/screens/const_gui.h"
#include "run/rules/endless_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "screens/share/camera_share.h"
#include "screens/share/gui_share_endless.h"
#include "screens/share/gui_share_multiplayer.h"
#include "screens/support/popup_screens_world.h"

namespace {

using UI::ConstGUI;
using ZK::UI::GUIShareEndless;

// The share popup over an endless run's rules, with the game's runner templates.
class SharePagesTest : public test::PopupScreensWorld {
protected:
    // A frame passes after both objects are added, so no page opens in the frame that created
    // them.
    SharePagesTest() {
        rules = world->CreateGameObject("Rules")->AddComponent<ZK::EndlessGameRules>();
        world->Instantiate(*world->resources().LoadTemplate("Prefabs/Track/TrackRegistry"));
        Steps(1);
    }
    // Gives null when the top page is of another type, so callers assert on the result before
    // using it.
    GUIShareEndless* OpenEndless() {
        Open(ConstGUI::shareScreenshot, {"index", ConstGUI::shareScreen::shareEndless});
        return dynamic_cast<GUIShareEndless*>(TopPage());
    }

    ZK::EndlessGameRules* rules = nullptr;
};

TEST_F(SharePagesTest, TheEndlessPageRendersItsRigIntoThePageWithTheRunner) {
    GUIShareEndless* const page = OpenEndless();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->renderObj(), nullptr);
    const glm::vec3 at = page->renderObj()->transform().position();
    EXPECT_FLOAT_EQ(at.y, 1100.0f);
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    ASSERT_NE(page->cameraComponent(), nullptr);
    const auto* const image = Part(*page, "Render")->GetComponent<engine::ui::RawImage>();
    // Compares the texture objects, not their contents: the page shows the runner only if its
    // image holds the very texture the rig's camera draws into.
    EXPECT_EQ(image->renderTexture.Get(), page->cameraComponent()->Render());
    ASSERT_NE(page->character(), nullptr);
    EXPECT_EQ(page->character()->characterType(), inventory->selectedCharacter());
    EXPECT_EQ(page->character()->transform().parent()->gameObject().name(), "Pivot");
    EXPECT_EQ(page->character()->gameObject().layer(), 12) << "UI3D";
}

TEST_F(SharePagesTest, TheRenderedSceneShowsTheRunsDistanceAndNoStars) {
    // The value has a fraction above one half on purpose: truncation gives 1234, rounding would
    // give 1235.
    rules->SetDistanceValue(1234.7f);
    GUIShareEndless* const page = OpenEndless();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->renderObj(), nullptr);
    Steps(2);
    const engine::Transform& rig = page->renderObj()->transform();
    const engine::Transform* const value = rig.Find("Result/Distance/Value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->gameObject().GetComponent<engine::ui::MeshText>()->text, "1234") << "the distance, truncated";
    EXPECT_TRUE(rig.Find("Result/Distance")->gameObject().activeSelf());
    EXPECT_FALSE(rig.Find("Result/Stars")->gameObject().activeSelf()) << "stars only after a mission";
}

TEST_F(SharePagesTest, TogglingTheBoardTwiceLeavesTheRunnerWithoutABoard) {
    GUIShareEndless* const page = OpenEndless();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->character(), nullptr);
    // By instance id: the rebuilt runner may take the freed address of the old one.
    const int first = page->character()->GetInstanceID();
    // The first toggle adds the board and the second removes it. The runner is rebuilt on the way,
    // so it has to be fetched from the page again after a toggle.
    page->ShowBoardONOFF();
    ASSERT_NE(page->board(), nullptr);
    ASSERT_NE(page->character(), nullptr);
    EXPECT_NE(page->character()->GetInstanceID(), first) << "rebuilt";
    page->ShowBoardONOFF();
    EXPECT_EQ(page->board(), nullptr);
    ASSERT_NE(page->character(), nullptr);
}

TEST_F(SharePagesTest, GoingBackClosesThePopupAndItsRig) {
    GUIShareEndless* const page = OpenEndless();
    ASSERT_NE(page, nullptr);
    // The reference reads null once the rig is destroyed, so it can still be checked after the
    // page is gone, when a plain pointer would dangle.
    const engine::Ref<engine::GameObject> rig(page->renderObj());
    page->GoBack();
    Steps(60);
    EXPECT_NE(Top(), ConstGUI::shareScreenshot);
    EXPECT_EQ(rig.Get(), nullptr);
}

// The fixture sets up no podium, and the page must still open, just without a camera rig.
TEST_F(SharePagesTest, TheRacePageWithoutAPodiumRendersNothing) {
    Open(ConstGUI::shareScreenshot, {"index", ConstGUI::shareScreen::shareMultiplayer});
    auto* const page = dynamic_cast<ZK::UI::GUIShareMultiplayer*>(TopPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->camerashare(), nullptr);
}

}  // namespace
