/*
 * Opens the pack store at a pinned time and checks that four offer buttons are active in it,
 * saving a picture of the list's head and one further down. SetUp fixes the clock, the remote
 * value and the configuration before the screens start, so the offers depend on known inputs. The
 * test then starts the starter pack by hand, opens the store through the screen manager and looks
 * the buttons up by their path with Panel.
 */
#include <string>

#include "economy/offers/offer_tovo_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "foundation/config/configuration.h"
#include "gui/screens/const_gui.h"
#include "engine/ui/mesh_text.h"
#include "store_screens/gui_iap_store.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"
#include "screen_root.h"

namespace {

using UI::ConstGUI;

// The pack store of the game's data opened through the screen manager on a Saturday morning, with
// the game's offer manager, the starter pack already started, the one-time offer open and the
// timed premium booster for sale: the four offer buttons head the store.
class PackStoreOffersWindow : public windowtest::ScreenWindowTest {
protected:
    void SetUp() override {
        // The time is pinned before the base SetUp, so that whatever it creates already sees it.
        // With a local offset of zero, local time and UTC agree on 7 March 2026, a Saturday.
        engine::Clock::SetLocalOffsetTicks(0);
        engine::Clock::SetUtcNowForTests(engine::Clock::TicksFromDateTime({2026, 3, 7, 10, 0, 0}).value());
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        m_remote->Set({{"one_time_offer_pack_activated", "true"}});
        Configuration::SetPlayMultiplayerCount(4);
        AddDarkCamera();
        world->CreateGameObject("Offers")->AddComponent<OfferTovoManager>();
        StartScreens();
        Frames(2);
    }
    void TearDown() override {
        // The configuration is written through static calls and belongs to no fixture member, so
        // it is reset by hand. GoogleTest calls TearDown even when SetUp returned early on a skip.
        Configuration::Reset();
        ScreenWindowTest::TearDown();
    }
    engine::GameObject* Panel(const std::string& name) const {
        // Null when no store exists or the path leads nowhere. The name may itself be a path, as
        // in StarterPack1Panel/OfferPanel/Time.
        const GUIIAPStore* const store = world->FindObjectOfType<GUIIAPStore>();
        const engine::Transform* const panel = store ? store->transform().Find("Scroll/Content/" + name) : nullptr;
        return panel ? &panel->gameObject() : nullptr;
    }

    engine::ClockScope m_clock;
};

TEST_F(PackStoreOffersWindow, TheStoreShowsTheStarterOneTimeWeekendAndBoosterOffers) {
    OfferTovoManager* const offers = OfferTovoManager::Instance();
    ASSERT_NE(offers, nullptr);
    ASSERT_NE(offers->GetOffer("starterpack1"), nullptr) << "the remote offer list names the starter pack";
    offers->StartOffer("starterpack1");
    ASSERT_TRUE(GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack());

    manager->ShowPopup(ConstGUI::inapStore);
    Frames(40);
    ASSERT_EQ(manager->currentGUIId(), ConstGUI::inapStore) << "a started starter pack pops no page over the store";
    for (const char* const name : {"StarterPack1Panel", "OneTimeOfferPanel", "WeekendOfferPanel", "EnhancePremiumPanel"}) {
        const engine::GameObject* const panel = Panel(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_TRUE(panel->activeInHierarchy()) << name;
    }
    EXPECT_FALSE(Panel("StarterPack1Panel/OfferPanel/Time")->GetComponent<engine::ui::MeshText>()->text.empty())
        << "the starter pack counts down";
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("pack_store_offer_buttons")));
    // Further down: the weekend pack and the timed premium booster.
    engine::Transform& content = Panel("StarterPack1Panel")->transform().parent()->gameObject().transform();
    // Added to the present height, so the list moves up by 320 from wherever the store had left
    // it.
    content.SetLocalPosition({0.0f, content.localPosition().y + 320.0f, 0.0f});
    Frames(3);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("pack_store_offer_buttons_lower")));
}

}  // namespace
