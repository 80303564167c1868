/*
 * Checks when the menu's subscription button is highlighted and what puts the highlight out. The
 * decision rests on the subscription's stock and a stored push count, and its result shows both in
 * the highlight object and under a preference key.
 */
#include <string>

#include "foundation/prefs/file_player_prefs.h"
#include "offers/offer_pages_fixture.h"
#include "platform/prefs/file_platform_prefs.h"
#include "store_screens/main_menu_subscription_button.h"

namespace storetest {
namespace {

using UI::ConstGUI;

// A highlight button with its highlight object, made in the test.
class MainMenuSubscriptionButtonTest : public OfferPagesTest {
protected:
    // No frame is stepped here, so the button has not started when it is returned. Callers prepare
    // the stock and preferences first and step afterwards.
    MainMenuSubscriptionButton* MakeButton() {
        // The one the test makes stands in for the menu's own.
        if (engine::GameObject* const own = world->Find("GUI Manager/Content/GUI_MainMenu(Clone)/SideButtons/BtnSubscription")) {
            world->DestroyImmediate(own);
        }
        engine::GameObject* const object = world->CreateGameObject("SubscriptionButton");
        highlight = world->CreateGameObject("Highlight");
        highlight->transform().SetParent(&object->transform());
        auto* const button = object->AddComponent<MainMenuSubscriptionButton>();
        InventoryWorld::SetField(*button, "m_HighlightGo", engine::Ref<engine::GameObject>(highlight));
        return button;
    }

    engine::GameObject* highlight = nullptr;
};

TEST_F(MainMenuSubscriptionButtonTest, InvitesOnlyPlayersWhoNeverSubscribedNorWerePushed) {
    const struct {
        const char* name;
        bool formerSubscriber;
        int pushed;
        bool invites;
    } cases[] = {
        {"new player", false, 0, true},
        {"former subscriber", true, 0, false},
        {"already pushed", false, 1, false},
    };
    for (const auto& c : cases) {
        // The case before leaves its answer under this key, and it must not decide the next one.
        FilePlayerPrefs::DeleteKey("button_highlight_available");
        inventory->FindProduct("subscrip1")->SetStock(c.formerSubscriber ? 1.0F : 0.0F);
        platform::FilePlatformPrefs::Default().SetInt("subscription_pushed", c.pushed);
        MakeButton();
        Step();
        EXPECT_EQ(highlight->activeSelf(), c.invites) << c.name;
        // The default is true, so reading false proves that the button stored it.
        EXPECT_EQ(FilePlayerPrefs::GetBool("button_highlight_available", true), c.invites) << c.name;
    }
}

TEST_F(MainMenuSubscriptionButtonTest, TheSubscriptionPageClearsTheHighlight) {
    MakeButton();
    Step();
    ASSERT_TRUE(highlight->activeSelf());
    OpenOffer(ConstGUI::Push::Subscription);
    // The highlight goes out as the page opens, and the stored value keeps that for later.
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_FALSE(FilePlayerPrefs::GetBool("button_highlight_available", true));
}

}  // namespace
}  // namespace storetest
