/*
 * Checks the board page of the customizer store, where scrolling attaches the centred board to a
 * preview runner that stands on the page's own rig. Scrolling only changes what is tried on;
 * ItemSelected is what changes the inventory's selected board. Leaving the page has to undo the
 * board, the pose layer's weight and the rig placement, and returning starts again from the
 * selected board. Objects that should disappear are held in engine::Ref, which tests false once
 * its object is destroyed.
 */
#include "store_screens/custom/gui_board_selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "character/ik/character_ik_head_look.h"
#include "economy/products/tovo_board_product.h"
#include "engine/animation/animator.h"
#include "engine/physics/layers.h"
#include "run/boards/board.h"
#include "store_screens/custom/store_custom_list.h"
#include "store_screens/custom/store_custom_pages_fixture.h"
#include "store_screens/preview/character_camera_look_over_time.h"

namespace {

using Page = UI::ConstGUI::CustomizerStore;
using ZK::UI::GUIBoardSelection;

class GUIBoardSelectionPage : public test::StoreCustomPagesTest {
protected:
    GUIBoardSelectionPage() { StartScreens(); }

    GUIBoardSelection* Boards() const { return PageOf<GUIBoardSelection>(Page::boardSelection); }
    int IndexOf(const std::string& id) const { return ZK::UI::StoreCustomList::IndexOfId(Boards()->horizontal(), id); }
    void SettleOn(const std::string& id) { Settle(Boards()->horizontal(), IndexOf(id)); }
    // The board type of the attachment on the preview runner; none when there is none.
    std::optional<BoardType> Attached() {
        const ZK::Attachment::CharacterAttachment* const attachment = Boards()->lastAttachment();
        // A board on another armature counts as none, so a leftover from a replaced preview cannot
        // pass for the current one.
        if (!attachment || attachment->armature() != Preview()->armature()) return std::nullopt;
        return attachment->gameObject().GetComponent<Board>()->boardType();
    }
    // Looks the animator up anew on each call, because changing pages may replace the preview and
    // its animator.
    float BoardIKWeight() {
        engine::Animator* const animator = Preview()->armature()->animator();
        return animator->GetLayerWeight(animator->GetLayerIndex("boardBaseIK"));
    }
};

TEST_F(GUIBoardSelectionPage, OpenedFirstItMakesTheRunnerOnItsOwnRigWithHeadLookAndTheSelectedBoard) {
    // Selected before the store opens and different from the default board, so the page has to
    // read the inventory to start on it.
    inventory->SetSelectedBoard(BoardType::Tron);
    OpenStore(Page::boardSelection);
    ASSERT_NE(Boards(), nullptr);
    EXPECT_EQ(Boards()->buttonsInstances().size(), inventory->GetBoards().size());
    engine::GameObject* const rig = Boards()->rig();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->name(), "StoreBoardCameraRig(Clone)");
    // The rig stands 200 units to the side of the shared one, which the test for leaving the page
    // finds at x = 0 and the same height.
    EXPECT_EQ(rig->transform().position(), glm::vec3(-200.0f, 1100.0f, 0.0f));
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->transform().parent(), rig->transform().Find("Pivot"));

    engine::GameObject& armature = Preview()->armature()->gameObject();
    const auto* const head = armature.GetComponent<ZK::CharacterIKHeadLook>();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->parameterHash(), 1164077320);
    EXPECT_EQ(head->lookAtRoot(), &rig->transform().Find("CharacterCamera")->gameObject());
    const auto* const glances = armature.GetComponent<ZK::GUI::CharacterCameraLookOverTime>();
    ASSERT_NE(glances, nullptr);
    // The time between glances is only checked to lie from 1 to 3, not to have an exact value.
    EXPECT_GE(glances->lookTime(), 1.0f);
    EXPECT_LE(glances->lookTime(), 3.0f);
    // The head-look weight reaches the runner animator's float through the authored hash.
    Preview()->armature()->animator()->SetFloat(1164077320, 0.75f);
    // The value is set through the number and read back through the name, which proves that both
    // address the same animator parameter. If the parameter were renamed, the two would part and
    // the runner's head would no longer follow the weight.
    EXPECT_FLOAT_EQ(Preview()->armature()->animator()->GetFloat("headLookWeight"), 0.75f);

    EXPECT_EQ(Attached(), BoardType::Tron);
    EXPECT_EQ(Boards()->lastAttachment()->gameObject().layer(), engine::Layers::NameToLayer("UI3D"));
    EXPECT_EQ(Boards()->horizontal()->currentPage(), IndexOf("boardTron"));
}

TEST_F(GUIBoardSelectionPage, ScrollingSwapsTheAttachedBoardWithoutSelectingIt) {
    OpenStore(Page::boardSelection);
    // Holds the board shown at the start, so that its destruction can be tested after the swaps; a
    // raw pointer could not tell.
    const engine::Ref<ZK::Attachment::CharacterAttachment> first(Boards()->lastAttachment());
    // Two boards in a row, neither of them the default: the second swap has to replace a board
    // that was itself only tried on.
    for (const auto& [id, type] : {std::pair{"boardGummy", BoardType::Gummy}, std::pair{"boardHover", BoardType::Hover}}) {
        SettleOn(id);
        EXPECT_EQ(Attached(), type) << id;
        EXPECT_EQ(Boards()->currentBoardSelected()->id(), id);
    }
    EXPECT_FALSE(first) << "the earlier boards went";
    // Two boards have been tried on by now, yet the inventory still has the default one.
    EXPECT_EQ(inventory->selectedBoard(), BoardType::DefaultBoard);

    Boards()->ItemSelected("boardHover");
    EXPECT_EQ(inventory->selectedBoard(), BoardType::Hover);
}

TEST_F(GUIBoardSelectionPage, LeavingTakesTheBoardOffAndReturningAttachesTheSelectedOne) {
    OpenStore(Page::boardSelection);
    SettleOn("boardGummy");
    const engine::Ref<ZK::Attachment::CharacterAttachment> gummy(Boards()->lastAttachment());
    // A board's pose weighs in the board layer while it is shown.
    engine::Animator* const animator = Preview()->armature()->animator();
    // Raised by hand, so that the zero read after leaving shows a reset and not a weight that was
    // never set.
    animator->SetLayerWeight(animator->GetLayerIndex("boardBaseIK"), 1.0f);
    Tab("Boots");
    EXPECT_FALSE(gummy) << "the board left with the page";
    EXPECT_EQ(BoardIKWeight(), 0.0f);
    EXPECT_EQ(Preview()->transform().position(), glm::vec3(0.0f, 1100.0f, 0.0f)) << "back on the shared rig";
    EXPECT_NE(Preview()->armature()->gameObject().GetComponent<ZK::CharacterIKHeadLook>(), nullptr);

    Tab("Boards");
    // The page comes back on the inventory's board, not on boardGummy, which was last centred but
    // never selected.
    EXPECT_EQ(Attached(), BoardType::DefaultBoard);
    EXPECT_EQ(Boards()->horizontal()->currentPage(), IndexOf("boardDefault"));
}

TEST_F(GUIBoardSelectionPage, ClosingTheStoreDestroysTheRigAndTheBoardIsNotLeftBehind) {
    OpenStore(Page::boardSelection);
    // Both are taken before the store closes, as the page that hands them out goes away with it.
    const engine::Ref<engine::GameObject> rig(Boards()->rig());
    const engine::Ref<ZK::Attachment::CharacterAttachment> board(Boards()->lastAttachment());
    manager->ReplaceUI(UI::ConstGUI::mainMenu);
    // Gives the change to the main menu enough frames to finish before the objects are expected to
    // be gone.
    world.StepFrames(40);
    EXPECT_FALSE(rig);
    EXPECT_FALSE(board);
    EXPECT_EQ(Preview(), nullptr);
}

}  // namespace
