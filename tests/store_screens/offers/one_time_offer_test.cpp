/*
 * Follows the one-time offer from the rules that switch it on to its page, its purchase and its
 * end. The availability check is more than a query: its first success stores an end one hour
 * ahead, and the page, the store button and the main menu work with that end. The tests therefore
 * set the remote switch and the player's progress first, then trigger the check, and move the
 * clock by hand. The page tests cover two ways in, push and store, which differ in how the page
 * closes and in what the purchase event reports.
 */
#include <string>

#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "offer_pages_fixture.h"
#include "platform/prefs/file_platform_prefs.h"
#include "run/rules/levels/level_data.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"
#include "store_screens/one_time_offer_button.h"

namespace storetest {
namespace {

using UI::ConstGUI;

// The defaults leave the remote switch on but meet none of the progress conditions, so a case
// names just the fields that matter to it. An empty initializer is the player without progress.
struct Progress {
    bool offerOn = true;
    float levelStars = 0.0F;
    const char* levelId = "A005";
    int endlessRuns = 0;
    float highScore = 0.0F;
    int races = 0;
    bool bought = false;
};

// The name becomes part of the generated test name, so it must be unique and made of letters and
// digits.
struct AvailabilityCase {
    const char* name;
    Progress progress;
    bool active;
};

class OneTimeAvailability : public OfferPagesTest, public ::testing::WithParamInterface<AvailabilityCase> {
protected:
    // Writes the progress into the same stores that the availability check reads, so it has to run
    // before the first check. Nothing is passed to the check directly.
    void Apply(const Progress& p) {
        SetRemote({{"one_time_offer_pack_activated", p.offerOn ? "true" : "false"}});
        LevelData level(p.levelId, false);
        level.SetProgress(p.levelStars);
        level.SaveLevelData();
        Configuration::SetPlayEndlessCount(p.endlessRuns);
        Configuration::SetPlayMultiplayerCount(p.races);
        FilePlayerPrefs::SetFloat("HighScore", p.highScore);
        // A stock of one is what marks the pack as bought.
        if (p.bought) inventory->FindProduct("onetimeofferpack")->SetStock(1.0F);
    }
};

// Runs once per table row. A closed gate must also leave the stored end empty, since an hour
// started too early would be used up before the player ever sees the offer.
TEST_P(OneTimeAvailability, GatesDecideAndTheFirstPassStartsTheHour) {
    const AvailabilityCase& c = GetParam();
    Apply(c.progress);
    EXPECT_EQ(GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack(), c.active);
    const std::string end = FilePlayerPrefs::GetString("one_time_offer_pack_time_to_finish", "");
    if (!c.active) {
        EXPECT_EQ(end, "") << "no hour starts";
        return;
    }
    // The exact comparison works because the clock moves between the two calls only when a test
    // advances it.
    EXPECT_EQ(end, std::to_string(Clock::NowTicks() + Clock::kTicksPerHour));
    Advance(59 * Clock::kTicksPerMinute);
    EXPECT_TRUE(GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack());
    EXPECT_EQ(FilePlayerPrefs::GetString("one_time_offer_pack_time_to_finish", ""), end) << "the end is kept";
    // 59 + 1 minutes puts the clock exactly on the stored end, and that moment already counts as
    // over.
    Advance(Clock::kTicksPerMinute);
    EXPECT_FALSE(GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack()) << "an hour later";
    // A check after the end must not store a fresh hour, or the offer would come back the next
    // day.
    Advance(Clock::kTicksPerDay);
    EXPECT_FALSE(GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack()) << "and it stays off";
}

// The rows sit in pairs around each limit: a score of 1500.5 passes and 1500 does not, five
// endless runs pass and four do not, four races pass and three do not. One route is enough: a star
// on A005, the runs together with the score, or the races. The Off and Bought rows meet the star
// condition and are still refused, so the switch and the purchase outrank progress.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneTimeAvailability,
    ::testing::Values(AvailabilityCase{"Off", {.offerOn = false, .levelStars = 3.0F}, false},
                      AvailabilityCase{"NoProgress", {}, false},
                      AvailabilityCase{"LevelFiveWithAStar", {.levelStars = 1.0F}, true},
                      AvailabilityCase{"LevelFourDoesNotCount", {.levelStars = 3.0F, .levelId = "A004"}, false},
                      AvailabilityCase{"FiveRunsAboveTheScore", {.endlessRuns = 5, .highScore = 1500.5F}, true},
                      AvailabilityCase{"FiveRunsAtTheScore", {.endlessRuns = 5, .highScore = 1500.0F}, false},
                      AvailabilityCase{"FourRunsAboveTheScore", {.endlessRuns = 4, .highScore = 9000.0F}, false},
                      AvailabilityCase{"FourRaces", {.races = 4}, true},
                      AvailabilityCase{"ThreeRaces", {.races = 3}, false},
                      AvailabilityCase{"Bought", {.levelStars = 1.0F, .bought = true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferPagesTest, OneTimeEndIsNowWhenNoneIsStored) {
    EXPECT_EQ(GUI_OneTimeOfferPack::GetDateToFinish(), Clock::NowTicks());
    // The text starts with digits on purpose: reading just the leading 12 would give an end in the
    // distant past instead of the current time.
    FilePlayerPrefs::SetString("one_time_offer_pack_time_to_finish", "12x");
    EXPECT_EQ(GUI_OneTimeOfferPack::GetDateToFinish(), Clock::NowTicks()) << "a text that is no tick count";
}

TEST_F(OfferPagesTest, OneTimePageFromThePushAsksBeforeClosingAndReportsTheBuyAsPush) {
    SetRemote({{"one_time_offer_pack_activated", "true"}});
    // Four races open the gate, and the check below starts the hour that the page then shows as
    // "1h 0m".
    Configuration::SetPlayMultiplayerCount(4);
    ASSERT_TRUE(GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack());
    OpenOffer(ConstGUI::Push::OneTimeOfferPack);
    GUI_OneTimeOfferPack* const page = Page<GUI_OneTimeOfferPack>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PageText("OneTimeOfferPack/Coins"), "30000 coins");
    EXPECT_EQ(PageText("OneTimeOfferPack/Gems"), "120 gems");
    EXPECT_EQ(PageText("OneTimeOfferPack/Price"), "USD 4.99");
    EXPECT_EQ(PageText("OneTimeOfferPack/LastPrice"), "USD 33.36");
    EXPECT_EQ(PageText("OneTimeOfferPack/Time"), "1h 0m");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"One_Time_Offer_shown"}));
    // This stored flag keeps the shown event from being sent again; the store test below sets it
    // beforehand and gets no event.
    EXPECT_EQ(platform::FilePlatformPrefs::Default().GetInt("One_Time_Offer_shown", 0), 1);

    // Cancelling a pushed page does not close it but opens a question on top, which needs a few
    // steps to appear.
    page->OnCancel();
    Step(3);
    ASSERT_EQ(manager->currentGUIId(), kPopupGeneric);
    EXPECT_EQ(TopPage(), ConstGUI::PopupGeneric::noYestWithTitle);
    const UI::GUIBase* const ask = TopSubPage();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->GetStringExtra("titleId", ""), "guionetimeoffer_closeconfirm_title");
    EXPECT_EQ(ask->GetStringExtra("descriptionId", ""), "guionetimeoffer_closeconfirm_description");
    EXPECT_TRUE(ask->GetBoolExtra("closePressYes", false));
    // The callback is held in a local variable, so it can still be called after the popup that
    // carried it is closed.
    const UI::BoolAction answer = ask->GetObjectExtra<UI::BoolAction>("callback", nullptr);
    ASSERT_TRUE(answer);
    CloseTop();
    answer(false);
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kPush) << "no leaves the page open";

    Page<GUI_OneTimeOfferPack>()->BuyButtonOnClick();
    FinishPurchase();
    const std::optional<Record> bought = Event("One_Time_Offer_bought");
    ASSERT_TRUE(bought.has_value());
    // The way in is reported as the name of the single parameter, not as its value.
    ASSERT_EQ(bought->parameters.size(), 1U);
    EXPECT_EQ(bought->parameters[0].name, "Push");
    ASSERT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), ConstGUI::TransactionInfo::purchaseSuccess);
    EXPECT_FALSE(GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack()) << "bought";
}

// Here the test leaves the popup open, so the yes answer itself has to take down both the question
// and the page. The counter shows that the opener's callback runs exactly once.
TEST_F(OfferPagesTest, OneTimeConfirmationYesGoesBackToTheMenuThenRunsTheCallback) {
    int closed = 0;
    OpenOffer(ConstGUI::Push::OneTimeOfferPack, {"callbackOnClose", UI::Action([&closed] { ++closed; })});
    Page<GUI_OneTimeOfferPack>()->OnCancel();
    Step(3);
    const UI::BoolAction answer = TopSubPage()->GetObjectExtra<UI::BoolAction>("callback", nullptr);
    ASSERT_TRUE(answer);
    answer(true);
    Step(5);
    EXPECT_EQ(manager->currentGUIId(), kMainMenu);
    EXPECT_EQ(closed, 1);
}

// The isStore extra makes the difference: cancelling leads straight back to the menu with no
// question asked.
TEST_F(OfferPagesTest, OneTimePageFromTheStoreClosesAtOnceAndReportsTheBuyAsStore) {
    platform::FilePlatformPrefs::Default().SetInt("One_Time_Offer_shown", 1);
    OpenOffer(ConstGUI::Push::OneTimeOfferPack, {"isStore", true});
    EXPECT_TRUE(EventNames().empty()) << "shown once per installation";
    Page<GUI_OneTimeOfferPack>()->OnCancel();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kMainMenu);

    OpenOffer(ConstGUI::Push::OneTimeOfferPack, {"isStore", true});
    Page<GUI_OneTimeOfferPack>()->BuyButtonOnClick();
    FinishPurchase();
    const std::optional<Record> bought = Event("One_Time_Offer_bought");
    ASSERT_TRUE(bought.has_value());
    EXPECT_EQ(bought->parameters.at(0).name, "Store");
    // The value has to be held as a 64-bit integer; std::get with this type does not convert from
    // another one.
    EXPECT_EQ(std::get<std::int64_t>(bought->parameters.at(0).value), 1);
}

TEST_F(OfferPagesTest, OneTimeButtonHidesOnceTheOfferIsOverAndOpensThePageFromTheStore) {
    SetRemote({{"one_time_offer_pack_activated", "true"}});
    Configuration::SetPlayMultiplayerCount(4);
    engine::GameObject* const object = world->CreateGameObject("OneTimeButton");
    auto* const button = object->AddComponent<OneTimeOfferButton>();
    // The id is set before the first step, so the button already has it when it first updates.
    InventoryWorld::SetField(*button, "m_storeId", std::string("onetimeofferpack"));
    Step();
    EXPECT_TRUE(object->activeSelf());
    button->ButtonOnClick();
    Step(3);
    ASSERT_NE(Page<GUI_OneTimeOfferPack>(), nullptr);
    EXPECT_TRUE(Page<GUI_OneTimeOfferPack>()->isStore());
    CloseTop();

    // A full hour reaches the end. A second button is created afterwards to show that one
    // appearing late hides itself too.
    Advance(Clock::kTicksPerHour);
    engine::GameObject* const late = world->CreateGameObject("LateButton");
    InventoryWorld::SetField(*late->AddComponent<OneTimeOfferButton>(), "m_storeId", std::string("onetimeofferpack"));
    Step();
    EXPECT_FALSE(late->activeSelf()) << "the end has passed";
}

TEST_F(OfferPagesTest, TheMainMenuPushesTheOneTimeOfferPageOnceItIsActive) {
    SetRemote({{"one_time_offer_pack_activated", "true"}});
    Configuration::SetPlayMultiplayerCount(4);
    // The menu is opened again after the switch and the races are set, so that its opening sees an
    // offer that can be active.
    CloseTop();
    Open(kMainMenu);
    Step(3);
    ASSERT_EQ(manager->currentGUIId(), kPush);
    ASSERT_NE(Page<GUI_OneTimeOfferPack>(), nullptr);
    EXPECT_FALSE(Page<GUI_OneTimeOfferPack>()->isStore()) << "pushed, not opened from the store";
    EXPECT_EQ(GUI_OneTimeOfferPack::GetDateToFinish(), Clock::NowTicks() + Clock::kTicksPerHour) << "the hour started";
}

}  // namespace
}  // namespace storetest
