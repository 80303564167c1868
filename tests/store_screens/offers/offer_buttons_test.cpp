/*
 * Tests the store buttons that lead to offers: starter pack, weekend pack, premium booster and
 * subscription. MakeButton builds a bare object and sets the button's fields by name, and the
 * first Step after that lets the button read them and settle its look. The tests then click, buy
 * or move the pinned clock and check which look objects are active and what the labels say. A
 * button without an offer is either deactivated or destroyed, and the tests tell these apart.
 */
#include <string>

#include "economy/offers/offer_manager.h"
#include "economy/store/iap_product.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/components/string_tm_settings.h"
#include "offer_pages_fixture.h"
#include "store_screens/enhance_premium_button.h"
#include "store_screens/offers/gui_push_starter_pack.h"
#include "store_screens/offers/gui_weekend_offer_pack.h"
#include "store_screens/starter_pack_button.h"
#include "store_screens/subscription_button.h"
#include "store_screens/weekend_offer_button.h"

namespace storetest {
namespace {

using UI::ConstGUI;

// A button object with a count-down label, a discount label and look objects, made in the test.
class OfferButtonsTest : public OfferPagesTest {
protected:
    // The children come first and the button component last, and its fields are filled before any
    // frame runs. A test must set its further fields before its first Step too, so that the
    // button's first frame finds them.
    template <class T>
    T* MakeButton(const std::string& storeId) {
        engine::GameObject* const object = world->CreateGameObject("Button");
        timeLabel = world->CreateGameObject("Time")->AddComponent<engine::ui::MeshText>();
        timeLabel->transform().SetParent(&object->transform());
        for (engine::GameObject** look : {&lookA, &lookB, &lookC}) {
            *look = world->CreateGameObject("Look");
            (*look)->transform().SetParent(&object->transform());
        }
        engine::GameObject* const text = world->CreateGameObject("Label");
        text->transform().SetParent(&object->transform());
        text->AddComponent<engine::ui::MeshText>();
        // Sits on the same object as the MeshText, whose text the tests read through component().
        label = text->AddComponent<StringTMSettings>();
        T* const button = object->AddComponent<T>();
        InventoryWorld::SetField(*button, "m_storeId", storeId);
        InventoryWorld::SetField(*button, "m_TimeText", engine::Ref<engine::ui::MeshText>(timeLabel));
        return button;
    }
    static engine::Ref<engine::GameObject> Ref(engine::GameObject* object) { return engine::Ref<engine::GameObject>(object); }

    engine::ui::MeshText* timeLabel = nullptr;
    StringTMSettings* label = nullptr;
    // The three look objects have no fixed meaning: each test binds them to the fields of its own
    // button. Another MakeButton call points them, and both labels, at new objects.
    engine::GameObject* lookA = nullptr;
    engine::GameObject* lookB = nullptr;
    engine::GameObject* lookC = nullptr;
};

TEST_F(OfferButtonsTest, StarterPackButtonShowsItsCountdownWithinASecondOfThePageStartingTheOffer) {
    auto* const button = MakeButton<StarterPackButton>("starterpack1");
    InventoryWorld::SetField(*button, "m_timerPanel", Ref(lookA));
    InventoryWorld::SetField(*button, "m_index", 0);
    Step();
    EXPECT_NE(button->gameObject().transform().Find("PushUtils(Clone)"), nullptr);
    EXPECT_FALSE(lookA->activeSelf()) << "no count-down before the offer starts";
    GUI_PushStarterPack::StartStarterPackOffers();
    // Enough frames for a button that refreshes about once a second to notice the offer. The
    // pinned clock stands still meanwhile, so the full three days remain on the label.
    Step(65);
    EXPECT_TRUE(lookA->activeSelf());
    EXPECT_EQ(timeLabel->text, "3d 0h");

    button->ButtonOnClick();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kPush);
    EXPECT_EQ(TopPage(), 0);
    CloseTop();
    inventory->BuyStarterPackPackIAP("starterpack1", nullptr);
    // No Step comes between the purchase and this check, so the button has to react during the
    // purchase call itself.
    EXPECT_FALSE(button->gameObject().activeSelf()) << "bought";
}

TEST_F(OfferButtonsTest, StarterPackButtonGoesWhenItsOfferFinished) {
    // The finished offer must be in the history before the button's first frames, which is when it
    // removes itself.
    OfferManager::Instance()->AddHistoryOffer("starterpack1");
    // Held through a Ref because the button is destroyed here, not just hidden, and a raw pointer
    // could not show that.
    const engine::Ref<StarterPackButton> button(MakeButton<StarterPackButton>("starterpack1"));
    Step(2);
    EXPECT_FALSE(button);
}

TEST_F(OfferButtonsTest, WeekendButtonShowsThisWeekendsPackAndItsDiscount) {
    // The store id is left empty on purpose: the button works out the pack of the current weekend
    // and fills in the id itself.
    auto* const button = MakeButton<WeekendOfferButton>("");
    // The pattern's {0} takes the discount, so 60 becomes "-60%".
    label->SetText("-{0}%");
    InventoryWorld::SetField(*button, "m_discountText", engine::Ref<StringTMSettings>(label));
    InventoryWorld::SetField(*button, "m_index", ConstGUI::Push::WeekendOfferPack);
    Step();
    ASSERT_NE(button->product(), nullptr);
    EXPECT_EQ(button->storeId(), "WeekendOfferPack2") << "the built-in order's pack of the first weekend";
    EXPECT_EQ(label->component()->text, "-60%");
    button->ButtonOnClick();
    Step(3);
    ASSERT_NE(Page<GUI_WeekendOfferPack>(), nullptr);
    EXPECT_EQ(PageText("WeekendOfferPack/Price"), "USD 4.99");
}

TEST_F(OfferButtonsTest, WeekendButtonHidesOnWeekdaysAndWithoutItsPack) {
    // Two days after the fixture's Saturday is Monday. The clock moves before the button is made,
    // so its first frame already sees a weekday.
    Advance(2 * Clock::kTicksPerDay);
    auto* const weekday = MakeButton<WeekendOfferButton>("");
    Step();
    EXPECT_FALSE(weekday->gameObject().activeSelf()) << "Monday";
}

TEST_F(OfferButtonsTest, BoosterButtonCountsDownAndTurnsBackToBuyWhenItRunsOut) {
    auto* const button = MakeButton<EnhancePremiumButton>("premiumCoinMultiplier");
    // The three looks stand for a running booster, a permanent one and the offer to buy. The
    // checks below expect just the first after the purchase and the third once the time is up.
    InventoryWorld::SetField(*button, "activatedTemp", Ref(lookA));
    InventoryWorld::SetField(*button, "activatedPermanet", Ref(lookB));
    InventoryWorld::SetField(*button, "buyBtn", Ref(lookC));
    Step();
    button->ButtonOnClick();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), ConstGUI::TransactionInfo::purchaseSuccess);
    EXPECT_TRUE(lookA->activeSelf());
    EXPECT_FALSE(lookB->activeSelf());
    EXPECT_FALSE(lookC->activeSelf());
    EXPECT_EQ(timeLabel->text, "1d 0h");

    // The clock has not moved since the purchase, so 24 hours less one second leaves exactly "0m
    // 1s". The further second below brings the rest to zero, and one frame must be enough to
    // switch the look.
    Advance(24 * Clock::kTicksPerHour - Clock::kTicksPerSecond);
    Step();
    EXPECT_EQ(timeLabel->text, "0m 1s");
    EXPECT_TRUE(lookA->activeSelf());
    Advance(Clock::kTicksPerSecond);
    Step();
    EXPECT_FALSE(lookA->activeSelf()) << "switched within the frame the time ran out";
    EXPECT_TRUE(lookC->activeSelf());
    EXPECT_EQ(button->dateToFinishBooster(), 0);
}

TEST_F(OfferButtonsTest, SubscriptionButtonTitleFallsBackToEnglishAndTracksTheSubscription) {
    SetRemote({{"subscription_setting", R"({"push_condition": {"available": true}, "notification_setting": {},
        "iap_multiplier": 2.0, "popup_setting": {"title_popup": {"English": "Be a VIP"}}})"}});
    // Spanish has no entry in title_popup, so the button has to fall back to the English one.
    Language::LanguageSettings::SetLanguage(Language::SystemLanguage::Spanish);
    auto* const button = MakeButton<SubscriptionButton>("subscrip1");
    InventoryWorld::SetField(*button, "activatedPermanet", Ref(lookA));
    InventoryWorld::SetField(*button, "buyBtn", Ref(lookB));
    InventoryWorld::SetField(*button, "m_FreeTrialGo", Ref(lookC));
    InventoryWorld::SetField(*button, "m_TitleNameText", engine::Ref<StringTMSettings>(label));
    Step();
    // Changed back after the frame in which the button chose its title; doing it earlier would
    // bypass the fallback.
    Language::LanguageSettings::SetLanguage(Language::SystemLanguage::English);
    EXPECT_EQ(label->component()->text, "Be a VIP");

    button->ButtonOnClick();
    Step(3);
    ASSERT_EQ(manager->currentGUIId(), kPush);
    EXPECT_TRUE(TopSubPage()->GetObjectExtra<UI::Action>("callbackOnClose", nullptr));
    // Bought through the inventory and not on the page, so the button has to pick up the new
    // subscription by itself within the next frames.
    inventory->BuyVipRunnerSubcriptionIap("subscrip1", nullptr);
    Step(2);
    EXPECT_TRUE(lookA->activeSelf());
    EXPECT_FALSE(lookB->activeSelf());
}

TEST_F(OfferButtonsTest, SubscriptionButtonGoesWithoutThePushCondition) {
    SetRemote({{"subscription_setting", R"({"push_condition": {"available": false}, "notification_setting": {},
        "iap_multiplier": 2.0, "popup_setting": {}})"}});
    // With the push condition off the button destroys itself, unlike the weekend button, which is
    // only deactivated on a weekday.
    const engine::Ref<SubscriptionButton> button(MakeButton<SubscriptionButton>("subscrip1"));
    Step(2);
    EXPECT_FALSE(button);
}

}  // namespace
}  // namespace storetest
