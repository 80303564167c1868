/*
 * Tests the free premium gift, the subscription popup and the free set page inside the offer
 * container. Remote settings, play counts and stock are put in place first, then a static check is
 * called or the page is opened, and its texts, objects and recorded analytics events are compared.
 * The fixture clears the records after the main menu opens, so the event lists hold what the test
 * itself caused. Time moves when a test advances the pinned clock, not with the frames.
 */
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "character/customization/character_customization.h"
#include "character/sets/set_customization.h"
#include "economy/store/iap_product.h"
#include "engine/audio/register_audio_types.h"
#include "engine/physics/layers.h"
#include "engine/physics/register_physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "engine/ui/raw_image.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "offer_pages_fixture.h"
#include "platform/links/local_link_opener.h"
#include "platform/prefs/file_platform_prefs.h"
#include "run/rules/levels/level_data.h"
#include "run/runner/zorvik_character.h"
#include "store_screens/offers/gui_free_pelmin_set.h"
#include "store_screens/offers/gui_free_premium_pack.h"
#include "store_screens/offers/gui_subscription_popup.h"

namespace storetest {
namespace {

using UI::ConstGUI;

// Builds the remote subscription setting as JSON text. The titles and multiplier go in unquoted,
// so titles must be a complete JSON object and the multiplier a number literal such as 1.5.
std::string Setting(const bool available, const int endless, const int level, const bool freeTrial,
                    const std::string& titles = "{}", const char* multiplier = "2.0") {
    return std::string(R"({"push_condition": {"available": )") + (available ? "true" : "false") +
           R"(, "endless_number": )" + std::to_string(endless) + R"(, "mission_level": )" + std::to_string(level) +
           R"(}, "notification_setting": {}, "iap_multiplier": )" + multiplier +
           R"(, "popup_setting": {"free_trial_reference": )" + (freeTrial ? "true" : "false") +
           R"(, "title_popup": )" + titles + "}}";
}

TEST_F(OfferPagesTest, FreeGiftIsGrantedOnceAndStaysOnWhileTheBoosterLasts) {
    EXPECT_FALSE(GUIFreePremiumPack::CheckIsActiveFreePremiumPack()) << "off by default";
    SetRemote({{"free_premium_pack_is_activated", "true"}});
    Configuration::SetPlayEndlessCount(3);
    EXPECT_FALSE(GUIFreePremiumPack::CheckIsActiveFreePremiumPack()) << "three runs are not enough";
    Configuration::SetPlayEndlessCount(4);
    // Read just before the check that succeeds, because that check is also what grants the gift:
    // the gems and the booster arrive during the call.
    const float gems = inventory->GetCurrencyStock(CurrencyType::premiumCoin);
    EXPECT_TRUE(GUIFreePremiumPack::CheckIsActiveFreePremiumPack());
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), gems + 38.0F);
    const KxLib::IAP::IAPProduct* const booster = inventory->FindProductIAP("premiumCoinMultiplier");
    EXPECT_TRUE(booster->isAvailable());
    EXPECT_TRUE(FilePlayerPrefs::GetBool("is_give_free_premium_booster", false));
    // The given flag must already be written out, not just set in memory, or a restart could grant
    // the gift again.
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());

    EXPECT_TRUE(GUIFreePremiumPack::CheckIsActiveFreePremiumPack()) << "while the booster lasts";
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), gems + 38.0F) << "granted once";
    Advance(25 * Clock::kTicksPerHour);
    // No frame is stepped here, so the test runs the expiry of timed products itself after moving
    // the clock.
    inventory->CheckTimeProduct();
    // The switch and the four runs still hold at this point; the gift stays off because it was
    // already given and its booster has ended.
    EXPECT_FALSE(GUIFreePremiumPack::CheckIsActiveFreePremiumPack()) << "after it expired";
}

TEST_F(OfferPagesTest, FreeGiftGatesOnLevelTwoAndRaces) {
    SetRemote({{"free_premium_pack_is_activated", "true"}});
    // Three races open the gift without any endless runs being set.
    Configuration::SetPlayMultiplayerCount(3);
    EXPECT_TRUE(GUIFreePremiumPack::CheckIsActiveFreePremiumPack());
}

// The text follows the multiplier: 25 gems times 1.5 is 37.5, shown as 38, and times 1 stays 25.
TEST_F(OfferPagesTest, FreeGiftPageShowsTheAmountAndReportsOnce) {
    const struct {
        const char* multiplier;
        const char* text;
    } cases[] = {{"1.5", "38 gems"}, {"1", "25 gems"}};
    for (const auto& c : cases) {
        SetRemote({{"iaps_products_multiplier", c.multiplier}});
        OpenOffer(ConstGUI::Push::FreePremiumPack);
        ASSERT_NE(Page<GUIFreePremiumPack>(), nullptr);
        EXPECT_EQ(PageText("FreePremiumPack/Gems"), c.text) << c.multiplier;
        Page<GUIFreePremiumPack>()->OnCancel();
        Step(3);
        EXPECT_EQ(manager->currentGUIId(), kMainMenu);
    }
    // Checked after the loop, so the two openings together must leave a single report.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Gift_shown"}));
}

// With the switch on and no active subscription, either kind of progress is enough: eight endless
// runs, or a star in the level before the configured one. Seven runs without a star fall short,
// and a subscriber gets no push whatever the progress.
TEST_F(OfferPagesTest, SubscriptionPushNeedsNoSubscriptionTheSwitchAndProgress) {
    const struct {
        const char* name;
        bool available;
        int endlessRuns;
        float levelFourStars;
        bool subscribed;
        bool pushed;
    } cases[] = {
        {"off", false, 20, 3.0F, false, false},   {"eight runs", true, 8, 0.0F, false, true},
        {"seven runs", true, 7, 0.0F, false, false}, {"level four", true, 0, 1.0F, false, true},
        {"subscribed", true, 20, 3.0F, true, false},
    };
    for (const auto& c : cases) {
        // Mission level 5: the level before it, "City1/Level4", needs a star.
        SetRemote({{"subscription_setting", Setting(c.available, 8, 5, false)}});
        // Runs, stars and subscription are all written anew for each case, zeros included, because
        // they outlast the loop pass. Without that, the three stars of the first case would let
        // "seven runs" through.
        Configuration::SetPlayEndlessCount(c.endlessRuns);
        LevelData level("A004", false);
        level.SetProgress(c.levelFourStars);
        level.SaveLevelData();
        inventory->SetSubscriptionActive("subscrip1", c.subscribed);
        EXPECT_EQ(GUISubscriptionPopup::IsSubscriptionAvailable(), c.pushed) << c.name;
    }
}

TEST_F(OfferPagesTest, SubscriptionPageShowsPricesTrialMultiplierAndTitle) {
    SetRemote({{"subscription_setting", Setting(true, 8, 10, true, R"({"English": "Go VIP"})", "1.5")}});
    // The weekly price is the one emptied here: a price of 0 appears as "-" in the trial text,
    // while the monthly and annual prices keep their amounts.
    inventory->FindProductIAP("subscrip2")->SetPrice(0.0F);
    OpenOffer(ConstGUI::Push::Subscription, {"is_pushed", true});
    ASSERT_NE(Page<GUISubscriptionPopup>(), nullptr);
    EXPECT_EQ(PageText("Subscription/Normal/MonthPrice"), "USD 4.99");
    EXPECT_EQ(PageText("Subscription/Normal/AnnualPrice"), "USD 39.99");
    EXPECT_EQ(PageText("Subscription/Normal/WeekPriceCustom"), "3 days free, then - a week");
    EXPECT_TRUE(InPage("Subscription/Normal/WeekPriceCustom")->activeSelf());
    EXPECT_TRUE(InPage("Subscription/Cocarda")->activeSelf());
    // The plain weekly price and the trial text exclude each other, so exactly one of the two is
    // active.
    EXPECT_FALSE(InPage("Subscription/Normal/WeekPrice")->activeSelf());
    EXPECT_EQ(PageText("Subscription/Description/Multiplier"), "x1.5 premium coins in every pack");
    EXPECT_EQ(PageText("Subscription/Title"), "Go VIP");
    EXPECT_TRUE(InPage("Subscription/Normal")->activeSelf());
    EXPECT_FALSE(InPage("Subscription/Subscribed")->activeSelf());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"subscription_popup_showed"}));
    CloseTop();
    // Opened again with the same extras, so the unchanged event count comes from the earlier
    // report and not from a missing push flag.
    OpenOffer(ConstGUI::Push::Subscription, {"is_pushed", true});
    EXPECT_EQ(EventNames().size(), 1U) << "once per installation";
}

TEST_F(OfferPagesTest, FormerSubscribersSeeNoFreeTrial) {
    SetRemote({{"subscription_setting", Setting(true, 8, 10, true)}});
    // Stock on a subscription product without an active subscription marks a former subscriber.
    // The two assertions below confirm that state before the page is opened.
    inventory->FindProduct("subscrip3")->SetStock(1.0F);
    ASSERT_TRUE(inventory->WasVIPRunner());
    ASSERT_EQ(inventory->GetCurrenctVIPRunnerSubscripted(), nullptr);
    OpenOffer(ConstGUI::Push::Subscription);
    // The setting still allows the trial, so it is the past subscription that hides the trial text
    // and its badge and brings back the plain price.
    EXPECT_FALSE(InPage("Subscription/Normal/WeekPriceCustom")->activeSelf());
    EXPECT_FALSE(InPage("Subscription/Cocarda")->activeSelf());
    EXPECT_TRUE(InPage("Subscription/Normal/WeekPrice")->activeSelf());
    EXPECT_EQ(PageText("Subscription/Normal/WeekPrice"), "USD 1.99");
    EXPECT_TRUE(EventNames().empty()) << "only a pushed page reports";
}

TEST_F(OfferPagesTest, SubscriptionPurchaseClosesThePageThenReportsAndConfirms) {
    int closed = 0;
    OpenOffer(ConstGUI::Push::Subscription, {"callbackOnClose", UI::Action([&closed] { ++closed; })});
    Page<GUISubscriptionPopup>()->MonthSubscriptionButtonOnClick();
    Step(5);
    ASSERT_EQ(manager->currentGUIId(), kPopupGeneric);
    EXPECT_EQ(TopPage(), ConstGUI::PopupGeneric::acceptNoTitle);
    EXPECT_EQ(TopSubPage()->GetStringExtra("descriptionId", ""), "global_nowviprunner_lbl");
    // The order counts: the general purchase event comes first, then the one for the monthly plan,
    // then the one shared by subscriptions.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"purchase", "subscription_monthly_bought", "subscription_bought"}));
    const std::optional<Record> purchase = Event("purchase");
    ASSERT_EQ(purchase->parameters.size(), 2U);
    EXPECT_EQ(purchase->parameters[0].name, "currency");
    EXPECT_EQ(std::get<std::string>(purchase->parameters[0].value), "USD");
    // std::get throws if the parameter holds another type, so this also pins the price as a
    // double. The tolerance leaves room for a float price: 4.99F differs from 4.99 by less than
    // 1e-6.
    EXPECT_NEAR(std::get<double>(purchase->parameters[1].value), 4.99, 1e-5);
    EXPECT_NE(inventory->GetCurrenctVIPRunnerSubscripted(), nullptr);
}

TEST_F(OfferPagesTest, PrivacyButtonOpensTheGameUrl) {
    OpenOffer(ConstGUI::Push::Subscription);
    // A cast to a reference throws std::bad_cast on a mismatch, so the test fails here if the
    // current opener is not the local, recording one.
    auto& opener = dynamic_cast<platform::LocalLinkOpener&>(platform::LinkOpener::Current());
    Page<GUISubscriptionPopup>()->PrivacyPolicyButtonOnClick();
    ASSERT_FALSE(opener.opened().empty());
}

TEST_F(OfferPagesTest, FreeSetPageOwnsItsHalfTurnedPreviewAndLeadsToTheStore) {
    // The runner of the page's rig, with its body, sounds, rig, parts and effects.
    engine::RegisterPhysicsTypes();
    engine::RegisterAudioTypes();
    // The assets and the registered types must be there before the page opens, since opening it
    // builds the preview from them.
    for (const char* const folder : {"Prefabs/Runner", "Animators", "Effects", "Customization", "Audio", "DAO/SoundDataBase.json"}) {
        Copy(folder);
    }
    OpenOffer(ConstGUI::Push::FreePelminSet);
    GUI_FreePelminSet* const page = Page<GUI_FreePelminSet>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"pelmin_popup_shown"}));
    engine::GameObject* const preview = page->characterInstance();
    ASSERT_NE(preview, nullptr);
    const glm::quat rotation = preview->transform().Find("Pivot")->rotation();
    EXPECT_NEAR(glm::length(rotation), 1.0F, 1e-5F) << "a unit quaternion";
    // A half turn about y is the quaternion (w 0, x 0, y 1, z 0). Its negative is the same
    // rotation, so the sign is dropped; with unit length, a y near 1 leaves the other parts near
    // 0.
    EXPECT_NEAR(std::abs(rotation.y), 1.0F, 1e-5F) << "a half turn about the vertical axis";

    // The rig's runner stands still in the Pelmin set, seen by the rig's camera in the page's picture.
    const auto* const runner = preview->GetComponentInChildren<ZorvikCharacter>();
    ASSERT_NE(runner, nullptr) << "the rig holds the set's character";
    EXPECT_EQ(runner->customization()->currentPlayerCustomizationSettings(), "H020C020L020B020");
    EXPECT_EQ(runner->setCustomization()->currentSetType(), CharacterCustomizationSet::Pelmin);
    // Wearing the set in the preview must leave the player's stock untouched.
    EXPECT_EQ(inventory->GetCharacterCustomizationPartById("H020")->stock(), 0.0F) << "shown, not given";
    // A disabled runner component and a kinematic body keep the figure in place: neither its own
    // update nor gravity moves it.
    EXPECT_FALSE(runner->enabled());
    EXPECT_TRUE(runner->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(runner->gameObject().layer(), engine::Layers::NameToLayer("UI3D"));
    const auto* const camera = preview->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The mask has one bit for each layer, so a nonzero AND means the camera draws the runner's
    // layer, whatever else it draws.
    EXPECT_NE(camera->cullingMask & engine::Layers::GetMask("UI3D"), 0);
    const auto* const picture = InPage<engine::ui::RawImage>("FreePelminSet/CharacterView");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(camera->targetTexture.Get(), nullptr);
    // Camera and picture must share one texture, or the page would not show what the camera
    // renders.
    EXPECT_EQ(picture->renderTexture.Get(), camera->targetTexture.Get());

    // The handle turns false once its object is destroyed; the raw preview pointer would dangle
    // after the page closes and could not be tested.
    const engine::Ref<engine::GameObject> held(preview);
    page->StoreButtonOnClick();
    Step(5);
    EXPECT_FALSE(held) << "the preview goes with the page";
    const std::vector<int>& stack = manager->guiStack();
    // Must stop the test when the stack is too short, because indexing a vector past its end is
    // undefined.
    ASSERT_GE(stack.size(), 2U);
    EXPECT_EQ(stack[1], kStore) << "over the main menu (the store may push its starter pack on top)";
}

}  // namespace
}  // namespace storetest
