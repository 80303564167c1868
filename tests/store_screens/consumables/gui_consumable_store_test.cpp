/*
 * Checks the scrolling lists of the consumables store: the slow showcase on the first visit, how
 * it ends, how the login card leaves its list, and the way back to the main menu. Opening the
 * store starts the showcase only while the stored first-visit mark is 0, and it sets the mark at
 * once, so a later visit begins at rest on the first card. Cards lie 300 apart, which the position
 * checks rely on.
 */
#include <string>

#include "../store_pages_fixture.h"
#include "engine/ui/rect_transform.h"
#include "gui/widgets/gui_gradient.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "store_screens/consumables/button_store_consumables.h"
#include "store_screens/consumables/button_store_facebook.h"
#include "store_screens/consumables/gui_consumable_store.h"

namespace storetest {
namespace {

using ZK::UI::GUIConsumableStore;

class ConsumableStore : public StorePagesTest {
protected:
    static int FirstEnter() { return platform::FilePlatformPrefs::Default().GetInt("is_first_enter_consumable", 0); }
    // Null when the current screen is not the store. It is looked up anew on each call, so it
    // follows the screen when the store is closed and opened again.
    GUIConsumableStore* Screen() const { return dynamic_cast<GUIConsumableStore*>(manager->currentGUI()); }
    static float ContentX(const HorizontalScrollSnap& list) { return list.transform().Find("Content")->localPosition().x; }
};

TEST_F(ConsumableStore, TheFirstVisitGlidesSlowlyFromTheLastCardForThreeSeconds) {
    ASSERT_EQ(FirstEnter(), 0);
    Open(kConsumables);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(FirstEnter(), 1) << "stored as the showcase starts";
    for (HorizontalScrollSnap* const list : {Screen()->horizontalConsumable(), Screen()->horizontalUpgrade()}) {
        ASSERT_NE(list, nullptr);
        // The page is already the first one although the content still lies near the last card, as
        // the page names the target of the glide.
        EXPECT_EQ(list->currentPage(), 0);
        EXPECT_TRUE(list->isMoving());
        EXPECT_FLOAT_EQ(list->transitionSpeed(), 2.0F) << "the normal speed times the factor";
        // The content moves 300 to the left per card, so with four cards the last one rests at
        // -900 and the limit here is -630.
        EXPECT_LT(ContentX(*list), -0.7F * 300.0F * static_cast<float>(list->itemCount() - 1)) << "near the last card";
    }
    EXPECT_TRUE(Shown("ConsumableShowcase"));
    EXPECT_TRUE(Shown("UpgradeShowcase"));

    // Three seconds at 60 frames each, with two frames to spare.
    Step(60 * 3 + 2);
    EXPECT_FLOAT_EQ(Screen()->horizontalConsumable()->transitionSpeed(), 8.0F);
    EXPECT_FLOAT_EQ(Screen()->horizontalUpgrade()->transitionSpeed(), 8.0F);
    EXPECT_FALSE(Shown("ConsumableShowcase"));
    EXPECT_FALSE(Shown("UpgradeShowcase"));

    CloseTop();
    Open(kConsumables);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FLOAT_EQ(ContentX(*Screen()->horizontalConsumable()), 0.0F) << "the second visit starts on the first card";
    EXPECT_FLOAT_EQ(Screen()->horizontalConsumable()->transitionSpeed(), 8.0F);
    EXPECT_FALSE(Shown("ConsumableShowcase"));
}

TEST_F(ConsumableStore, EndingTheShowcaseCentresTheCardNearestTheListLessTheOffset) {
    Open(kConsumables);
    HorizontalScrollSnap* const list = Screen()->horizontalConsumable();
    const auto items = list->ChildObjects();
    ASSERT_GE(items.size(), 4U);
    // The position set below is worked out from this spacing, with card 2 at 600 and card 3 at
    // 900.
    ASSERT_FLOAT_EQ(items[3]->transform().position().x - items[2]->transform().position().x, 300.0F);
    // The list's x half-way between cards 2 and 3, 0.5 nearer card 3: the offset of 0.9 makes card 2
    // the nearer one.
    engine::Transform* const content = list->transform().Find("Content");
    glm::vec3 local = content->localPosition();
    // Without the offset card 3 would win, 149.5 away against 150.5. Taking 0.9 off puts the list
    // at 749.6, which is 149.6 from card 2 and 150.4 from card 3.
    local.x = -750.5F;
    content->SetLocalPosition(local);
    Screen()->CancelConsumableAutoDrag();
    EXPECT_EQ(list->currentPage(), 2);
    EXPECT_FLOAT_EQ(list->transitionSpeed(), 8.0F);
    EXPECT_FALSE(Shown("ConsumableShowcase"));
    EXPECT_TRUE(Shown("UpgradeShowcase")) << "the other list goes on";
    EXPECT_FLOAT_EQ(Screen()->horizontalUpgrade()->transitionSpeed(), 2.0F);
}

TEST_F(ConsumableStore, TheInactiveLoginCardLeavesItsListAtStart) {
    Open(kConsumables);
    const HorizontalScrollSnap* const list = Screen()->horizontalConsumable();
    // The count is already without the login card, and the two names below show that the cards
    // around its place have closed up.
    ASSERT_EQ(list->itemCount(), 4);
    EXPECT_EQ(list->ChildObjects()[2]->name(), "PrizeTicket");
    EXPECT_EQ(list->ChildObjects()[3]->name(), "PickupBox");
    EXPECT_EQ(world->FindObjectOfType<ButtonStoreFacebook>(), nullptr) << "destroyed";
}

// Builds a list by hand with the login card second, to show that its neighbours stay and keep
// their order.
TEST_F(ConsumableStore, ALoginCardOutsidePositionThreeTakesOnlyItselfOut) {
    engine::GameObject* const listObject = world->CreateGameObject("List");
    auto* const list = listObject->AddComponent<HorizontalScrollSnap>();
    engine::GameObject* const content = world->CreateGameObject("Content");
    content->transform().SetParent(&listObject->transform(), false);
    // The list gets its content object before the first AddChild, as the items are to go under it.
    test::SetField(*list, "m_content", engine::Ref<engine::ui::RectTransform>(content->AddComponent<engine::ui::RectTransform>()));
    for (const char* const name : {"A", "Login", "B", "C", "D"}) {
        engine::GameObject* const item = world->CreateGameObject(name);
        item->AddComponent<engine::ui::RectTransform>();
        list->AddChild(item);
        // The login component is added once its item is in the list, so the list already holds the
        // card when the component starts during the steps below.
        if (std::string(name) == "Login") item->AddComponent<ButtonStoreFacebook>();
    }
    Step(2);
    // Joining the names checks at once which cards remain and in what order.
    std::string names;
    for (const engine::GameObject* const item : list->ChildObjects()) names += item->name();
    EXPECT_EQ(names, "ABCD");
}

TEST_F(ConsumableStore, BackFadesOverToTheMainMenu) {
    Open(kConsumables);
    Screen()->OnCancel();
    EXPECT_NE(GUIGradient::instanceGradient(), nullptr);
    Step(120);
    EXPECT_EQ(manager->currentGUIId(), kMainMenu);
    // A stack of one shows that the menu took the store's place and was not opened on top of it.
    EXPECT_EQ(manager->guiStack().size(), 1U);
}

}  // namespace
}  // namespace storetest
