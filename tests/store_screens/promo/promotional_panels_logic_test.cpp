/*
 * Checks which promotional panel is chosen from a priority text and the player's state, and how
 * single panels behave. ChooseCategory is first tested alone, with a predicate in place of the
 * player. The fixture then builds an area of plain objects: MakeArea hands the records to the
 * component and runs the frame in which it makes its first choice, so stock, clock and remote
 * settings have to be in place before that call. The last tests drive individual panel components
 * without an area.
 */
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../offers/offer_pages_fixture.h"
#include "economy/offers/offer_manager.h"
#include "economy/products/tovo_character_customization_part_product.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/components/string_tm_settings.h"
#include "store_screens/promo/promotional_panel_free_set.h"
#include "store_screens/promo/promotional_panel_most_popular_offer.h"
#include "store_screens/promo/promotional_panel_one_time_offer.h"
#include "store_screens/promo/promotional_panel_starter_pack.h"
#include "store_screens/promo/promotional_panels_logic.h"

namespace storetest {
namespace {

using Category = PromotionalPanelsLogic::PanelCategory;

// Pieces are separated by semicolons, trimmed and tried from left to right until one qualifies. In
// the first row the three leading pieces do not qualify, so StarterPack wins although Subscription
// would qualify too. Names are case sensitive: the lowercase subscription names no category and is
// read as SetPelmin.
TEST(PromotionalPanelsLogicPriority, TakesTheFirstQualifyingPieceOfTheText) {
    const struct {
        const char* priority;
        std::set<Category> qualifying;
        Category expected;
    } cases[] = {
        {"SetPelmin; OneTimeOffer; WeekendOffer; StarterPack; Subscription; MostPopularPack",
         {Category::StarterPack, Category::Subscription}, Category::StarterPack},
        {"Subscription;StarterPack", {Category::StarterPack, Category::Subscription}, Category::Subscription},
        {"  WeekendOffer  ;  OneTimeOffer ", {Category::OneTimeOffer}, Category::OneTimeOffer},
        // Numbers are values; those outside the enumeration are passed over.
        {"4; 3", {Category::StarterPack, Category::Subscription}, Category::Subscription},
        {"9; -1; 3", {Category::SetPelmin, Category::StarterPack}, Category::StarterPack},
        // A piece naming no category stands for SetPelmin.
        {"Nonsense; StarterPack", {Category::SetPelmin, Category::StarterPack}, Category::SetPelmin},
        {"subscription; StarterPack", {Category::SetPelmin, Category::Subscription}, Category::SetPelmin},
        {"", {Category::SetPelmin}, Category::SetPelmin},
        // Nothing qualifies: the most popular pack.
        {"Subscription; StarterPack", {}, Category::MostPopularPack},
        {"", {}, Category::MostPopularPack},
    };
    for (const auto& c : cases) {
        const Category chosen = PromotionalPanelsLogic::ChooseCategory(
            c.priority, [&c](const Category category) { return c.qualifying.contains(category); });
        EXPECT_EQ(chosen, c.expected) << '"' << c.priority << '"';
    }
}

// The menu's promotional area built in the test: one panel and one button per category,
// all shown at first, on a weekday (no weekend offer).
class PromotionalPanelsTest : public OfferPagesTest {
protected:
    PromotionalPanelsTest() { Clock::SetUtcNowForTests(Clock::TicksFromDateTime({2026, 3, 10, 10, 0, 0}).value()); }

    // Names the objects after the category's number, such as Panel3 and Button3 for StarterPack,
    // and remembers them in the two maps. A test may look up only categories it passed in here,
    // because operator[] adds a null pointer for a missing key.
    PromotionalPanelsLogic* MakeArea(const std::vector<Category>& categories) {
        engine::GameObject* const area = world->CreateGameObject("Promo");
        std::vector<PromotionalPanelsLogic::PromotionalPanel> records;
        for (const Category category : categories) {
            const std::string name = std::to_string(static_cast<int>(category));
            engine::GameObject* const panel = world->CreateGameObject("Panel" + name);
            engine::GameObject* const button = world->CreateGameObject("Button" + name);
            // Panel and button become children of the area, so destroying the area removes them
            // with it.
            panel->transform().SetParent(&area->transform());
            button->transform().SetParent(&area->transform());
            panels[category] = panel;
            buttons[category] = button;
            records.push_back({category, engine::Ref<engine::GameObject>(panel), engine::Ref<engine::GameObject>(button)});
        }
        auto* const logic = area->AddComponent<PromotionalPanelsLogic>();
        // Has to be set before the frame below, in which the component starts and chooses from its
        // records.
        InventoryWorld::SetField(*logic, "m_promotionalPanels", records);
        Step();
        return logic;
    }
    // The map is sorted by category value, so the result has that order however the records were
    // listed.
    std::vector<Category> Shown() const {
        std::vector<Category> shown;
        for (const auto& [category, panel] : panels) {
            if (panel->activeSelf()) shown.push_back(category);
        }
        return shown;
    }
    // The setting's value is itself a JSON object in text form. The priority is inserted without
    // escaping, so it must not contain quotes or backslashes.
    void SetPriority(const std::string& priority) {
        SetRemote({{"store_configuration", R"({"panels_feature_priority":")" + priority + R"("})"}});
    }
    // Takes the free set out of the choice, since it qualifies only while this head is not owned.
    void OwnHead() { inventory->GetCharacterCustomizationHeadProductById("H020")->SetStock(1.0F); }

    static inline const std::vector<Category> kAll = {Category::SetPelmin,    Category::OneTimeOffer,
                                                      Category::WeekendOffer, Category::StarterPack,
                                                      Category::Subscription, Category::MostPopularPack};
    std::map<Category, engine::GameObject*> panels;
    std::map<Category, engine::GameObject*> buttons;
};

// The rows share one inventory and one clock, so each row sets its stocks, zeros included, and the
// day anew; otherwise a product owned in one row would still count in the next.
TEST_F(PromotionalPanelsTest, PlayerStateChoosesThePanel) {
    const struct {
        const char* name;
        const char* priority;  // empty: the built-in list
        bool headOwned;
        bool formerSubscriber;
        bool starterOwned;
        bool weekend;
        Category expected;
    } cases[] = {
        {"free head not owned wins whatever else holds", "", false, false, false, true, Category::SetPelmin},
        {"head owned on a weekday: starter pack", "", true, false, false, false, Category::StarterPack},
        {"head owned on a weekend: weekend offer", "", true, false, false, true, Category::WeekendOffer},
        {"starter pack owned: subscription", "", true, false, true, false, Category::Subscription},
        {"everything done: most popular", "", true, true, true, false, Category::MostPopularPack},
        {"former subscriber", "Subscription; MostPopularPack", true, true, false, false, Category::MostPopularPack},
        {"unknown piece is the free set", "Whatever; StarterPack", false, false, false, false, Category::SetPelmin},
        {"unknown piece, head owned", "Whatever; StarterPack", true, false, false, false, Category::StarterPack},
        {"values", "4; 3", true, false, false, false, Category::Subscription},
    };
    for (const auto& c : cases) {
        // A text once set stays in force for the following rows, so rows that rely on the built-in
        // list have to come before the first row with a text of its own.
        if (*c.priority) SetPriority(c.priority);
        inventory->GetCharacterCustomizationHeadProductById("H020")->SetStock(c.headOwned ? 1.0F : 0.0F);
        inventory->FindProduct("subscrip1")->SetStock(c.formerSubscriber ? 1.0F : 0.0F);
        inventory->FindProduct("starterpack1")->SetStock(c.starterOwned ? 1.0F : 0.0F);
        // The first of the two days is a Saturday, the second a Tuesday.
        Clock::SetUtcNowForTests(Clock::TicksFromDateTime({2026, 3, c.weekend ? 7 : 10, 10, 0, 0}).value());
        // MakeArea has to run before the next two checks because it fills the maps they read. Its
        // frame has already made a choice, and asking again must give the same category.
        EXPECT_EQ(MakeArea(kAll)->CheckPanelPriority(), c.expected) << c.name;
        EXPECT_EQ(Shown(), std::vector<Category>{c.expected}) << c.name;
        // The panel already advertises the offer, so the side button of the same category is
        // hidden.
        EXPECT_FALSE(buttons[c.expected]->activeSelf()) << c.name;
        // Removes the area before the next row builds another of the same name. The frame lets the
        // removal finish, and the maps are cleared because their pointers no longer lead to live
        // objects.
        world->Destroy(world->Find("Promo"));
        Step();
        panels.clear();
        buttons.clear();
    }
}

TEST_F(PromotionalPanelsTest, BuyingTheStarterPackChoosesAgainAndHiddenButtonsStayHidden) {
    // With the head owned on a weekday, the starter pack is the first category that qualifies.
    OwnHead();
    MakeArea(kAll);
    ASSERT_EQ(Shown(), std::vector<Category>{Category::StarterPack});
    KxLib::Store::Product* const pack = inventory->FindProduct("starterpack1");
    pack->SetStock(1.0F);
    // No frame follows, so the new choice has to be made inside the broadcast, with the stock
    // already raised.
    Messenger::Broadcast<KxLib::Store::Product*>(TovoEvent::InventoryEvents::ProductPurchased, pack);
    EXPECT_EQ(Shown(), std::vector<Category>{Category::Subscription});
    EXPECT_FALSE(buttons[Category::StarterPack]->activeSelf());
    EXPECT_FALSE(buttons[Category::Subscription]->activeSelf());
    // The free set's panel was not chosen in this test, so its button is still visible.
    EXPECT_TRUE(buttons[Category::SetPelmin]->activeSelf());
}

// The head is not owned, so SetPelmin is chosen. It has no record, and the choice does not move on
// to a category that has one: both panels are hidden and the starter pack's button stays.
TEST_F(PromotionalPanelsTest, ACategoryWithoutARecordShowsNothing) {
    MakeArea({Category::StarterPack, Category::MostPopularPack});
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(buttons[Category::StarterPack]->activeSelf());
}

TEST_F(PromotionalPanelsTest, FreeSetCameraLivesWhileThePanelIsShown) {
    engine::GameObject* const source = world->CreateTemplateObject("PreviewCamera");
    engine::GameObject* const pivot = world->CreateTemplateObject("Pivot");
    pivot->transform().SetParent(&source->transform());
    engine::GameObject* const panel = world->CreateGameObject("FreeSet");
    // Inactive while the component is added, so that it is first enabled after its camera source
    // has been set.
    panel->SetActive(false);
    auto* const freeSet = panel->AddComponent<PromotionalPanelFreeSet>();
    InventoryWorld::SetField(*freeSet, "m_cameraCharacter", engine::Ref<engine::GameObject>(source));

    panel->SetActive(true);
    engine::GameObject* const first = freeSet->cameraInstance();
    ASSERT_NE(first, nullptr);
    const glm::quat turn = first->transform().Find("Pivot")->rotation();
    // A half turn about the y axis is the quaternion with w = cos 90 = 0 and y = sin 90 = 1. The
    // absolute value is taken because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(std::abs(turn.y), 1.0F, 1e-5F);
    // The reference reads null once the camera is destroyed, whereas the raw pointer would dangle.
    const engine::Ref<engine::GameObject> firstRef(first);
    panel->SetActive(false);
    EXPECT_EQ(firstRef.Get(), nullptr);
    panel->SetActive(true);
    EXPECT_NE(freeSet->cameraInstance(), nullptr);
}

TEST_F(PromotionalPanelsTest, MostPopularPanelNamesThePackAndLogsAMissingButton) {
    SetRemote({{"premium_pack_most_popular", "PremiumCoins3"}});
    engine::GameObject* const panel = world->CreateGameObject("MostPopular");
    engine::GameObject* const label = world->CreateGameObject("Name");
    label->AddComponent<engine::ui::MeshText>();
    auto* const name = label->AddComponent<StringTMSettings>();
    auto* const offer = panel->AddComponent<PromotionalPanelMostPopularOffer>();
    InventoryWorld::SetField(*offer, "productName", engine::Ref<StringTMSettings>(name));
    Step();
    EXPECT_EQ(offer->GetProductId(), "PremiumCoins3");
    // The text id is the product id in lower case between global_ and _lbl.
    EXPECT_EQ(name->stringId(), "global_premiumcoins3_lbl");
    // This test provides no pack button, so the click ends in a log entry.
    offer->OnGetButtonClick();
    EXPECT_TRUE(log.Contains("no pack button for PremiumCoins3"));
}

TEST_F(PromotionalPanelsTest, OneTimeOfferPanelCountsDownToTheStoredEnd) {
    // One day and 5 hours ahead, in ticks. The test clock moves only through Advance here, so the
    // label can be compared exactly.
    const std::int64_t end = Clock::NowTicks() + Clock::kTicksPerDay + 5 * Clock::kTicksPerHour;
    FilePlayerPrefs::SetString("one_time_offer_pack_time_to_finish", std::to_string(end));
    engine::GameObject* const panel = world->CreateGameObject("OneTime");
    auto* const text = panel->AddComponent<engine::ui::MeshText>();
    auto* const offer = panel->AddComponent<PromotionalPanelOneTimeOffer>();
    InventoryWorld::SetField(*offer, "m_timeText", engine::Ref<engine::ui::MeshText>(text));
    Step();
    EXPECT_EQ(text->text, "1d 5h");
    // Exactly the time that was left, so the countdown reaches zero.
    Advance(Clock::kTicksPerDay + 5 * Clock::kTicksPerHour);
    Step();
    EXPECT_EQ(text->text, "0m 0s");
}

TEST_F(PromotionalPanelsTest, StarterPackPanelWaitsForTheOfferToStart) {
    engine::GameObject* const panel = world->CreateGameObject("StarterPack");
    auto* const text = panel->AddComponent<engine::ui::MeshText>();
    auto* const starter = panel->AddComponent<PromotionalPanelStarterPack>();
    InventoryWorld::SetField(*starter, "m_starterPackId", std::string("starterpack1"));
    InventoryWorld::SetField(*starter, "m_timeText", engine::Ref<engine::ui::MeshText>(text));
    // 150 frames are 2.5 seconds at the store fixture's 1/60 second a frame, so an update that
    // comes with a delay would have shown itself.
    Step(150);
    EXPECT_EQ(text->text, "");
    // An offer that has not started must not count as finished either.
    EXPECT_FALSE(OfferManager::Instance()->OfferFinished("starterpack1"));
}

}  // namespace
}  // namespace storetest
