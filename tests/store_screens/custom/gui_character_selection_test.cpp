/*
 * Checks the runner page of the customizer store: settling the list on a button replaces the
 * preview runner and the name label, while the inventory's selected runner changes only when an
 * item is selected. The fixture listens for the selection event and records what it carries, so a
 * test can tell trying on from selecting. Leaving the page brings the selected runner back to the
 * stage shared with the other pages. The part pages, such as the hats, depend on the selected
 * runner and rebuild their lists for it.
 */
#include "store_screens/custom/gui_character_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/products/tovo_character_product.h"
#include "engine/resources/unused_assets.h"
#include "engine/ui/mesh_text.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "store_screens/custom/store_custom_list.h"
#include "store_screens/custom/store_custom_pages_fixture.h"

namespace {

using Page = UI::ConstGUI::CustomizerStore;
using ZK::UI::GUICharacterSelection;

class GUICharacterSelectionPage : public test::StoreCustomPagesTest {
protected:
    // The listener is in place before a test can open the store, so no change of selection is
    // missed.
    GUICharacterSelectionPage() {
        StartScreens();
        Messenger::AddListener(TovoEvent::InventoryEvents::SelectedCharacterChanged, m_changed);
    }
    // The callback captures this fixture, so it must leave the messenger before the fixture dies;
    // a later event would otherwise write into a destroyed object. Removal passes the same
    // callback that was added.
    ~GUICharacterSelectionPage() override {
        Messenger::RemoveListener(TovoEvent::InventoryEvents::SelectedCharacterChanged, m_changed);
    }

    GUICharacterSelection* Runners() const { return PageOf<GUICharacterSelection>(Page::characterSelection); }
    std::string Label() const {
        const engine::Transform* const label = Runners()->transform().Find("Name");
        return label ? label->gameObject().GetComponent<engine::ui::MeshText>()->text : "";
    }
    int IndexOf(const std::string& id) const { return ZK::UI::StoreCustomList::IndexOfId(Runners()->horizontal(), id); }
    void SettleOn(const std::string& id) { Settle(Runners()->horizontal(), IndexOf(id)); }
    // Returns the first button with this id, or null. The raw pointer holds only while the list
    // does, so look it up again after a rebuild.
    ZK::UI::ButtonStoreCustomSprite* ButtonOf(const std::string& id) const {
        for (const engine::Ref<ZK::UI::ButtonStoreCustomSprite>& button : Runners()->buttonsInstances()) {
            if (button && button->id() == id) return button.Get();
        }
        return nullptr;
    }

    // Keeps the events in order and with repeats, so a test can demand none or exactly one.
    std::vector<CharacterType> changes;

private:
    Callback<CharacterType> m_changed =
        Callback<CharacterType>::Bind(this, [this](const CharacterType type) { changes.push_back(type); });
};

TEST_F(GUICharacterSelectionPage, ListsEveryRunnerAndStartsOnTheSelectedOne) {
    // Dori is owned and selected before the store opens, and sits fourth in the list, so starting
    // on her cannot be mistaken for starting on the first button.
    inventory->GetCharacterProduct(CharacterType::Dori)->SetStock(1.0f);
    inventory->SetSelectedCharacter(CharacterType::Dori);
    OpenStore(Page::characterSelection);
    ASSERT_NE(Runners(), nullptr);
    std::vector<std::string> ids;
    for (const auto& button : Runners()->buttonsInstances()) ids.push_back(button->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"charRuv", "charDaruru", "charVerir", "charDori", "charVuv"}));
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->characterType(), CharacterType::Dori);
    EXPECT_EQ(Preview()->gameObject().name(), "DoriRunner(Clone)") << "the page's own runner database";
    EXPECT_EQ(Preview()->transform().position(), glm::vec3(0.0f, 1100.0f, 0.0f));
    EXPECT_EQ(Label(), "Dori");
    EXPECT_EQ(Runners()->horizontal()->currentPage(), IndexOf("charDori"));
    EXPECT_TRUE(Shown(&ButtonOf("charDori")->transform().Find("Selected")->gameObject())) << "the selected runner is marked";
    // The page's accessor and the preview stage must give the same object, since the pages share
    // one stage.
    EXPECT_EQ(GUICharacterSelection::cameraGoInstance(world).Get(), ZK::UI::StoreCustomPreviewStage::Of(world).cameraGoInstance.Get());
}

TEST_F(GUICharacterSelectionPage, ScrollingShowsTheCentredRunnerWithoutSelectingIt) {
    OpenStore(Page::characterSelection);
    // Keeps hold of the starting runner, to see it destroyed and not merely hidden once another is
    // centred.
    const engine::Ref<ZorvikCharacter> before(Preview());
    SettleOn("charVerir");
    EXPECT_FALSE(before) << "the previous preview goes at once";
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->characterType(), CharacterType::Verir);
    EXPECT_EQ(Label(), "Verir");
    EXPECT_EQ(Runners()->currentCharacterSelected()->id(), "charVerir");
    // Ruv is still selected and no event came, although Verir is the one on the stage.
    EXPECT_EQ(inventory->selectedCharacter(), CharacterType::Ruv);
    EXPECT_TRUE(changes.empty());

    // Settling again on the runner shown changes nothing.
    const engine::Ref<ZorvikCharacter> verir(Preview());
    SettleOn("charVerir");
    // The same object, not just the same type: a preview built again for Verir would fail here.
    EXPECT_EQ(Preview(), verir.Get());
}

TEST_F(GUICharacterSelectionPage, LeavingPutsTheSelectedRunnerBackAndReturningKeepsTheLabel) {
    OpenStore(Page::characterSelection);
    SettleOn("charVerir");
    // Leaving with Verir centred but not selected. The stage goes back to Ruv, yet the label keeps
    // the last name shown.
    Tab("Boards");
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->characterType(), CharacterType::Ruv) << "the selected runner is back";
    EXPECT_EQ(Label(), "Verir") << "losing focus leaves the label";

    Tab("Runners");
    // The list needs these frames to glide from Verir back to Ruv's button.
    world.StepFrames(60);
    EXPECT_EQ(Runners()->horizontal()->currentPage(), IndexOf("charRuv")) << "the selected runner is centred";
    EXPECT_EQ(Preview()->characterType(), CharacterType::Ruv);
    EXPECT_EQ(Runners()->currentCharacterSelected()->id(), "charRuv");
    // Ruv was put back on the stage when the page was left, so centring him finds the right type
    // already there, skips showing him, and the label stays at Verir.
    EXPECT_EQ(Label(), "Verir") << "a runner of the preview's type is not shown again";
}

TEST_F(GUICharacterSelectionPage, SelectingARunnerRaisesTheChangeAndThePartPagesRebuildWhenShown) {
    // Verir has to be owned, or her button would offer a purchase instead of SelectButton.
    inventory->GetCharacterProduct(CharacterType::Verir)->SetStock(1.0f);
    OpenStore(Page::characterSelection);
    // The hats page has to be opened once before the change, so that it has a list built for the
    // old runner. Its first button is kept to see that list go.
    Tab("Hats");
    ZK::UI::GUIStoreCustomBase* const hats = PartPage(Page::hatCustom);
    const engine::Ref<ZK::UI::ButtonStoreCustomSprite> oldFirst(hats->buttonsInstances().front().Get());
    Tab("Runners");
    SettleOn("charVerir");
    ZK::UI::ButtonStoreCustomSprite* const verir = ButtonOf("charVerir");
    ASSERT_NE(verir, nullptr);
    EXPECT_TRUE(Shown(&verir->transform().Find("SelectButton")->gameObject()));
    PressUnder(*verir, "SelectButton");

    EXPECT_EQ(inventory->selectedCharacter(), CharacterType::Verir);
    // One press must raise one event; a repeated one would make the list longer.
    EXPECT_EQ(changes, std::vector<CharacterType>{CharacterType::Verir});
    EXPECT_TRUE(Shown(&verir->transform().Find("Selected")->gameObject()));
    EXPECT_FALSE(Shown(&ButtonOf("charRuv")->transform().Find("Selected")->gameObject()));
    EXPECT_EQ(Preview()->characterType(), CharacterType::Verir);

    Tab("Hats");
    EXPECT_FALSE(oldFirst) << "the part list was rebuilt for the new runner";
    EXPECT_EQ(Preview()->characterType(), CharacterType::Verir);
}

TEST_F(GUICharacterSelectionPage, ACentredIdWithoutProductLeavesThePreviewAndIsLogged) {
    OpenStore(Page::characterSelection);
    ZK::UI::ButtonStoreCustomSprite* const stray = ButtonOf("charDori");
    // A real button is given an id that has no product, so settling on it takes the normal path up
    // to the product lookup. The button is fetched before it is renamed, and its position comes
    // from the sibling index because charDori can no longer be searched for.
    stray->Setting("charNobody", nullptr);
    const engine::Ref<ZorvikCharacter> before(Preview());
    Settle(Runners()->horizontal(), stray->transform().GetSiblingIndex());
    EXPECT_EQ(Preview(), before.Get());
    EXPECT_EQ(Label(), "Ruv");
    EXPECT_TRUE(log.Contains("charNobody"));
    // Selecting the unknown id directly must leave the selection alone as well.
    Runners()->ItemSelected("charNobody");
    EXPECT_EQ(inventory->selectedCharacter(), CharacterType::Ruv);
}

TEST_F(GUICharacterSelectionPage, ClosingTheStoreTakesTheStageAndUnloadsTheRunnerDatabase) {
    OpenStore(Page::characterSelection);
    ASSERT_TRUE(GUICharacterSelection::cameraGoInstance(world));
    // The counter runs on across tests, so only the difference from here counts.
    const int unloadsBefore = engine::UnloadUnusedAssetsRequests();
    manager->ReplaceUI(UI::ConstGUI::mainMenu);
    world.StepFrames(40);
    EXPECT_FALSE(GUICharacterSelection::cameraGoInstance(world));
    EXPECT_EQ(Preview(), nullptr);
    // The runner database's unload and the container's, the only started pages.
    EXPECT_EQ(engine::UnloadUnusedAssetsRequests() - unloadsBefore, 2);
}

}  // namespace
