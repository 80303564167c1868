/*
 * Tests two buttons of the menu: one that shows the owned tickets and counts the daily ones in,
 * and one that opens the store at a given panel. Each fixture builds its button by hand, fills the
 * component's fields by name and steps a frame before a test uses it. The waits run on game time,
 * so the tests slow the time scale and count frames to tell it from real time. At half speed, 120
 * frames make one second of game time.
 */
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_subscription_product.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "gui/language/components/tm_settings.h"
#include "offers/offer_pages_fixture.h"
#include "screens/menu/gui_main_menu.h"
#include "store_screens/main_menu_ticket_button.h"
#include "store_screens/show_iap_store_button.h"

namespace storetest {
namespace {

// The ticket button under the open main menu, its animator playing clip states "in", "out" and
// "AddTicket" (clip files of the test's own), with three tickets owned.
class MainMenuTicketButtonTest : public OfferPagesTest {
protected:
    // The files are written before MakeButton loads the controller. Each state has the same name
    // as its clip, and "Idle" has none, so State() tells directly which clip was last played.
    MainMenuTicketButtonTest() {
        for (const char* const clip : {"in", "out", "AddTicket"}) {
            data.Write(std::string("Clips/") + clip + ".json", std::string(R"({"name": ")") + clip +
                                                                 R"(", "length": 0.5,
                "curves": [{"property": "localScale.x", "curve": {"keys": [[0, 0, 0, 0], [0.5, 1, 0, 0]]}}]})");
        }
        data.Write("Animators/Ticket.json", R"({"layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle"}, {"name": "in", "clip": "Clips/in"}, {"name": "out", "clip": "Clips/out"},
            {"name": "AddTicket", "clip": "Clips/AddTicket"}]}]})");
        ticket = inventory->FindProduct("csmPrizeTicket");
        ticket->SetStock(3.0F);
    }
    // The time scale is global and would otherwise stay slowed for the tests that run later.
    ~MainMenuTicketButtonTest() override { engine::Time::SetTimeScale(1.0F); }

    // Builds the button under the open menu and returns it after its first frame. Calling it after
    // or before Subscribe matters, because a grant that exists already is treated differently from
    // one bought while the button is there.
    MainMenuTicketButton* MakeButton() {
        menu = world->FindObjectOfType<ZK::UI::GUIMainMenu>();
        // The menu's own ticket button would take the day's grant first.
        world->DestroyImmediate(&menu->transform().Find("SideButtons/BtnTicket")->gameObject());
        engine::GameObject* const object = world->CreateGameObject("TicketButton");
        object->transform().SetParent(&menu->transform());
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(world->resources().Load<engine::AnimatorController>("Animators/Ticket"));
        engine::GameObject* const quantity = world->CreateGameObject("Quantity");
        count = quantity->AddComponent<engine::ui::MeshText>();
        engine::GameObject* const added = world->CreateGameObject("AddTicketText");
        added->AddComponent<engine::ui::MeshText>();
        newTicket = added->AddComponent<TMSettings>();
        addText = added;
        auto* const button = object->AddComponent<MainMenuTicketButton>();
        // The references are set after the component is added but before the Step, so they are in
        // place when its first frame runs.
        InventoryWorld::SetField(*button, "m_QuantityText", engine::Ref<engine::ui::MeshText>(count));
        InventoryWorld::SetField(*button, "m_NewTicketText", engine::Ref<TMSettings>(newTicket));
        InventoryWorld::SetField(*button, "m_Animators", std::vector<engine::Ref<engine::Animator>>{animator});
        InventoryWorld::SetField(*button, "m_AddTicketText", engine::Ref<engine::GameObject>(added));
        Step();
        return button;
    }
    // Activates the subscription and sets how many tickets the day has given. The product is
    // returned so that a test can see the count being spent.
    ZK::Store::TovoSubscriptionProduct* Subscribe(const int dailyGiven) const {
        inventory->SetSubscriptionActive("subscrip1", true);
        auto* const subscription = inventory->GetCurrenctVIPRunnerSubscripted();
        subscription->SetDailyProductsGiven(dailyGiven);
        return subscription;
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    KxLib::Store::Product* ticket = nullptr;
    ZK::UI::GUIMainMenu* menu = nullptr;
    engine::Animator* animator = nullptr;
    engine::ui::MeshText* count = nullptr;
    TMSettings* newTicket = nullptr;
    engine::GameObject* addText = nullptr;
};

// Of the three tickets owned, two are the day's grant. The button first holds those two back in
// `subtract`, then plays the addition and finally shows the full stock.
TEST_F(MainMenuTicketButtonTest, DailyTicketsAreCountedInOnceOnScaledTime) {
    ZK::Store::TovoSubscriptionProduct* const subscription = Subscribe(2);
    MainMenuTicketButton* const button = MakeButton();
    ASSERT_TRUE(menu->onFocus);
    // Half speed: every wait of game time takes twice as many frames (60 a second).
    engine::Time::SetTimeScale(0.5F);
    // The menu's focus callback is called by hand and starts the sequence.
    menu->onFocus();

    // 55 frames at half speed are 0.46 s of game time, just short of the 0.5 s wait. On unscaled
    // time the button would already be shown.
    Step(55);
    EXPECT_FALSE(button->isShowed());
    EXPECT_EQ(State(), "Idle");
    Step(10);  // 0.5 s of game time: shown without the day's two tickets
    EXPECT_TRUE(button->isShowed());
    EXPECT_EQ(State(), "in");
    EXPECT_EQ(button->subtract(), 2);
    EXPECT_FALSE(addText->activeSelf());
    EXPECT_EQ(newTicket->textCached(), "VIP Runner +2");

    // 125 frames have now passed, 1.04 s of game time, so the second wait is over.
    Step(60);  // another 0.5 s: the addition plays and the grant is spent
    EXPECT_EQ(State(), "AddTicket");
    EXPECT_TRUE(addText->activeSelf());
    EXPECT_EQ(subscription->dailyProductsGiven(), 0);
    // The addition starts near frame 120 and the count follows 156 frames later, near 276. This
    // step ends at frame 265, still before it, and the next at 285, after it.
    Step(140);
    EXPECT_EQ(button->subtract(), 2);
    Step(20);  // 1.3 s (156 frames) after the addition: the full stock
    EXPECT_EQ(count->text, "3");
    EXPECT_EQ(button->subtract(), 0);

    // A later focus has nothing to count in.
    menu->onFocus();
    // 300 frames are 2.5 s of game time, longer than the whole sequence of 0.5, 0.5 and 1.3 s.
    Step(300);
    EXPECT_FALSE(addText->activeSelf());
    EXPECT_EQ(count->text, "3");
}

TEST_F(MainMenuTicketButtonTest, TheLastTicketGoingHidesTheButtonAndClicksDoNothing) {
    MainMenuTicketButton* const button = MakeButton();
    menu->onFocus();
    Step(60);
    ASSERT_TRUE(button->isShowed());
    ASSERT_EQ(State(), "in");
    // No frame is stepped before the checks, so the button must answer the stock change itself, at
    // once.
    ticket->SetStock(0.0F);
    EXPECT_EQ(State(), "out");
    EXPECT_FALSE(button->isShowed());
    EXPECT_EQ(count->text, "0");
    // The page on top is remembered by address, so any page opened by the click would be noticed.
    const UI::GUIBase* const top = manager->currentGUI();
    button->TicketButtonOnClick();
    Step(3);
    EXPECT_EQ(manager->currentGUI(), top);
}

TEST_F(MainMenuTicketButtonTest, ASubscriptionPurchaseHoldsBackTheDailyTicketsUntilShown) {
    MainMenuTicketButton* const button = MakeButton();
    Subscribe(2);
    // Raising the product's stock stands for the purchase. The menu gets no focus call here, so
    // the two new tickets stay held back: 3 - 2 = 1.
    inventory->FindProduct("subscrip1")->SetStock(1.0F);
    Step();
    EXPECT_EQ(button->subtract(), 2);
    EXPECT_EQ(count->text, "1");
}

TEST_F(MainMenuTicketButtonTest, PlayMatchesClipNamesIgnoringCase) {
    MainMenuTicketButton* const button = MakeButton();
    // The state is read without a step in between, so Play has to take effect immediately. A name
    // without a match leaves the current state alone.
    button->Play("ADDTICKET");
    EXPECT_EQ(State(), "AddTicket");
    button->Play("missing");
    EXPECT_EQ(State(), "AddTicket");
}

class ShowIAPStoreButtonTest : public OfferPagesTest {
protected:
    ~ShowIAPStoreButtonTest() override { engine::Time::SetTimeScale(1.0F); }

    ShowIAPStoreButton* MakeButton(const std::string& panel) {
        // The offer the menu pushed on opening goes first, and an owned starter pack keeps the
        // store from pushing its own offer over itself.
        inventory->FindProduct("starterpack1")->SetStock(1.0F);
        while (manager->currentGUIId() != kMainMenu) CloseTop();
        auto* const button = world->CreateGameObject("ShowStore")->AddComponent<ShowIAPStoreButton>();
        // The panel name is what the button hands to the store as its "focusChild" extra.
        InventoryWorld::SetField(*button, "m_valueNormalized", panel);
        Step();
        return button;
    }
};

TEST_F(ShowIAPStoreButtonTest, OpensTheStoreOnceWithinTheScaledCooldown) {
    ShowIAPStoreButton* const button = MakeButton("PremiumCoinsPack2Panel");
    button->OnClick();
    Step(3);
    ASSERT_EQ(manager->currentGUIId(), kStore);
    ASSERT_NE(Store(), nullptr);
    EXPECT_EQ(Store()->GetStringExtra("focusChild", ""), "PremiumCoinsPack2Panel");
    CloseTop();
    ASSERT_EQ(Store(), nullptr);

    // Only a few frames have passed since the first click, and the store was closed in between, so
    // nothing but the cooldown keeps it shut.
    button->OnClick();  // still cooling down
    Step(3);
    EXPECT_EQ(Store(), nullptr);

    // At half speed the 3 s take 6 s of frames.
    engine::Time::SetTimeScale(0.5F);
    // These 300 frames add 2.5 s of game time, and the 70 after them another 0.58 s, which ends
    // past 3 s.
    Step(5 * 60);
    EXPECT_FALSE(button->touchAvailable());
    Step(60 + 10);
    EXPECT_TRUE(button->touchAvailable());
}

// The first button opens the store from outside. A second one is then placed inside it and must
// move the view of that same store.
TEST_F(ShowIAPStoreButtonTest, InsideTheStoreItFocusesThePanelWithoutOpeningAnotherStore) {
    MakeButton("Coinspack1PremiumPanel")->OnClick();
    Step(3);
    // The address is kept so that the last checks can tell the same store from a newly opened one.
    GUIIAPStore* const store = Store();
    ASSERT_NE(store, nullptr);
    engine::Transform* const content = StoreContent();
    const float before = content->localPosition().y;

    auto* const inside = world->CreateGameObject("ShowStoreInside");
    // The parent is set before the component is added, so the button is inside the store from its
    // first frame.
    inside->transform().SetParent(&store->transform());
    auto* const button = inside->AddComponent<ShowIAPStoreButton>();
    InventoryWorld::SetField(*button, "m_valueNormalized", std::string("PremiumCoinsPack2Panel"));
    Step();
    button->OnClick();
    // Eighty frames give the one-second ease time to finish before the position is compared.
    Step(80);
    EXPECT_EQ(manager->currentGUIId(), kStore);
    EXPECT_EQ(Store(), store);
    // The ease ends on its last frame's position, not snapped onto the target.
    EXPECT_NEAR(content->localPosition().y,
                GUIIAPStore::FocusTargetY(Panel("PremiumCoinsPack2Panel")->transform().localPosition().y), 0.5F);
    EXPECT_NE(content->localPosition().y, before);
}

}  // namespace
}  // namespace storetest
