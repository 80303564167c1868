/*
 * Checks how the main menu reacts to purchases, to a subscription's daily tickets and to a new
 * player. Objects are looked up by path below the menu's clone, and a purchase is imitated by
 * setting the stock and broadcasting the event. No frame runs between a purchase and its checks,
 * so the next panel has to be chosen inside the broadcast.
 */
#include <string>

#include "../offers/offer_pages_fixture.h"
#include "economy/products/tovo_character_customization_part_product.h"
#include "economy/products/tovo_subscription_product.h"
#include "engine/animation/animator.h"
#include "screens/menu/gui_main_menu.h"

namespace storetest {
namespace {

// The game's main menu with its promotional area and side buttons as authored, on a weekday.
class MainMenuPromotionsTest : public OfferPagesTest {
protected:
    // This day is a Tuesday, which keeps the weekend offer from qualifying.
    MainMenuPromotionsTest() { Clock::SetUtcNowForTests(Clock::TicksFromDateTime({2026, 3, 10, 10, 0, 0}).value()); }

    // Returns null when the menu or the path does not exist. Inactive objects are found too, which
    // the checks of hidden buttons need.
    engine::GameObject* Menu(const std::string& path) const {
        engine::GameObject* const menu = world->Find("GUI Manager/Content/GUI_MainMenu(Clone)");
        engine::Transform* const found = menu ? menu->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    // Joins the names of all visible panels, so two at once give a text such as
    // FreeSet,StarterPack and fail the comparison. The six panels must exist, since the lookup
    // result is used directly.
    std::string ShownPanel() const {
        std::string shown;
        for (const char* const name :
             {"FreeSet", "OneTimeOffer", "WeekendOffer", "StarterPack", "Subscription", "MostPopularPack"}) {
            if (Menu(std::string("PromoPanels/") + name)->activeSelf()) shown += std::string(shown.empty() ? "" : ",") + name;
        }
        return shown;
    }
    void Buy(const std::string& id) const {
        KxLib::Store::Product* const product = inventory->FindProduct(id);
        // Set before the broadcast, so that listeners already find the product owned when they
        // choose again.
        product->SetStock(1.0F);
        Messenger::Broadcast<KxLib::Store::Product*>(TovoEvent::InventoryEvents::ProductPurchased, product);
    }
};

TEST_F(MainMenuPromotionsTest, ShowsTheFreeSetThenTheStarterPackThenTheSubscription) {
    EXPECT_EQ(ShownPanel(), "FreeSet");
    Buy("H020");
    EXPECT_EQ(ShownPanel(), "StarterPack");
    EXPECT_FALSE(Menu("SideButtons/BtnStarterPack")->activeSelf());
    Buy("starterpack1");
    EXPECT_EQ(ShownPanel(), "Subscription");
    EXPECT_FALSE(Menu("SideButtons/BtnSubscription")->activeSelf());
    // A button hidden along with an earlier panel does not come back when the next panel takes
    // over.
    EXPECT_FALSE(Menu("SideButtons/BtnStarterPack")->activeSelf());
}

TEST_F(MainMenuPromotionsTest, TheTicketButtonCountsASubscriptionsDailyTicketsInOnce) {
    inventory->FindProduct("csmPrizeTicket")->SetStock(4.0F);
    inventory->SetSubscriptionActive("subscrip1", true);
    inventory->GetCurrenctVIPRunnerSubscripted()->SetDailyProductsGiven(1);
    auto* const menu = world->FindObjectOfType<ZK::UI::GUIMainMenu>();
    ASSERT_TRUE(menu->onFocus);
    auto* const animator = Menu("SideButtons/BtnTicket")->GetComponent<engine::Animator>();
    const auto* const count = Menu("SideButtons/BtnTicket/Quantity")->GetComponent<engine::ui::MeshText>();
    int additions = 0;
    // The second focus must not play the addition again. Each focus gets 200 frames, more than 3
    // seconds at 1/60 second a frame.
    for (int focus = 0; focus < 2; ++focus) {
        menu->onFocus();
        for (int frame = 0; frame < 200; ++frame) {
            const bool adding = animator->GetCurrentAnimatorStateInfo(0).name == "AddTicket";
            Step();
            // Counts entries into the state rather than the frames spent in it.
            if (!adding && animator->GetCurrentAnimatorStateInfo(0).name == "AddTicket") ++additions;
        }
    }
    EXPECT_EQ(additions, 1);
    EXPECT_EQ(count->text, "4");
    // The button has to be back at its normal size once the animation is over.
    EXPECT_EQ(Menu("SideButtons/BtnTicket")->transform().localScale().x, 1.0F);
}

TEST_F(MainMenuPromotionsTest, TheSubscriptionHighlightInvitesANewPlayer) {
    engine::GameObject* const highlight = Menu("SideButtons/BtnSubscription/Highlight");
    ASSERT_TRUE(highlight->activeSelf());
    EXPECT_EQ(highlight->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Show");
}

}  // namespace
}  // namespace storetest
