/*
 * Follows a prize ticket through the scratch screen. Opening takes the prize index saved in the
 * preferences or draws one and saves it, and a picture of the prize lies under the surface.
 * Scraping past the threshold gives the prize, uses up a ticket and removes the saved index. The
 * tests steer the draw by writing that index before opening, or by deleting it and calling
 * PrepareGift again. The station fixture supplies the opening, the brush strokes and the check of
 * the picture.
 */
#include "screens/station/gui_ticket_prize_random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/products/tovo_consumable_product.h"
#include "engine/core/application.h"
#include "engine/resources/resources.h"
#include "engine/ui/mesh_text.h"
#include "foundation/keys/consumable_type.h"
#include "foundation/util/random_game_object_getter.h"
#include "gui/screens/const_gui.h"
#include "station_fixture.h"

namespace {

using ZK::UI::GUITicketPrizeRandom;

constexpr std::string_view kTemplate = "Prefabs/GUI/GUI_TicketPrizeRandom";
// The prize list of the screen's data: 100 coins, 2 start boosts, 1 prize ticket, the unique hoverboard.
constexpr int kCoins100 = 0;
// Such a number is a position in the prize list, and it is what "TicketPrizeRandom" saves and
// prizeIndex() returns.
constexpr int kBoardHover = 3;

// The player holds prize tickets.
class GUITicketPrizeRandomTest : public stationtest::StationWorld {
protected:
    GUITicketPrizeRandomTest() { SetTickets(1); }
    // The flag is global, so it is put back here for the test that switches it on; otherwise later
    // tests would draw in developer mode.
    ~GUITicketPrizeRandomTest() override { engine::Application::SetIsDebugBuild(false); }

    void SetTickets(int count) const { Tickets()->SetStock(static_cast<float>(count)); }
    ZK::Store::TovoConsumableProduct* Tickets() const {
        return inventory->GetConsumableProduct(ConsumableType::PrizeTicket);
    }
    GUITicketPrizeRandom* OpenTicket(const UI::ExtraPairs& extras = {}) {
        return Open<GUITicketPrizeRandom>(UI::ConstGUI::ticketRandom, extras);
    }
    static std::string Text(const GUITicketPrizeRandom& screen, const std::string& path) {
        const engine::Transform* const found = screen.transform().Find(path);
        const auto* const text = found ? found->gameObject().GetComponent<engine::ui::MeshText>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // Expects the surface to exist, as neither lookup is checked for null.
    static UIBrush& Brush(const GUITicketPrizeRandom& screen) {
        return *screen.transform().Find("Ticket/Scratch")->gameObject().GetComponent<UIBrush>();
    }
    // Scrapes past the threshold and lets the completion clip end.
    void Win(GUITicketPrizeRandom& screen) {
        // The strokes run no frames of their own; the 60 frames that follow play the completion.
        ScrapeBeyond(Brush(screen), 0.35f);
        world->StepFrames(60);
    }
    // The screen's template with its prize list kept to the elements it names.
    ZK::Utils::RandomGameObjectGetter& TemplatePrizes() const {
        // This is the loaded template itself and not a copy, so a change made through the result
        // shows up in screens opened afterwards.
        engine::GameObject* const source = world->resources().LoadTemplate(kTemplate);
        return *source->transform().Find("Prizes")->gameObject().GetComponent<ZK::Utils::RandomGameObjectGetter>();
    }
    // Valid indices start at 0, so -1 can stand for nothing saved.
    static int SavedIndex() { return FilePlayerPrefs::GetInt("TicketPrizeRandom", -1); }
};

TEST_F(GUITicketPrizeRandomTest, ACoinPrizeOfOneHundredGivesAndShowsOneHundredFifty) {
    // A saved index wins over a new draw, which makes the prize certain.
    FilePlayerPrefs::SetInt("TicketPrizeRandom", kCoins100);
    GUITicketPrizeRandom* const screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->ticketSelected());
    EXPECT_EQ(screen->prizeIndex(), kCoins100);
    ASSERT_NE(screen->instanceCamera(), nullptr);
    ExpectPrizePictureUnder(*screen->instanceCamera(), *screen->transform().Find("Ticket"), screen->prizePicture());
    const float coins = Coins();
    Win(*screen);
    EXPECT_FALSE(screen->ticketSelected());
    // The built-in multiplier is 1.5, so the listed 100 coins become 150. The stock, the shown
    // quantity and the description must agree on the multiplied amount.
    EXPECT_EQ(Coins(), coins + 150.0f);
    EXPECT_EQ(screen->shownQuantity(), 150);
    EXPECT_EQ(Text(*screen, "Description"), "150 coins");
    EXPECT_EQ(Text(*screen, "Title"), "You won!");
    EXPECT_EQ(Tickets()->stock(), 0.0f) << "one ticket consumed";
    EXPECT_FALSE(FilePlayerPrefs::HasKey("TicketPrizeRandom"));
    // Holds only if the save comes after the index is removed. Saving earlier would leave the old
    // index in the file, and the same prize would be waiting on the next start.
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges()) << "the preference file saved";
}

// The two ties rule out other roundings together: half-up would turn 112.5 into 113, and
// truncation would turn 113.5 into 113.
TEST_F(GUITicketPrizeRandomTest, TheMultiplierComesFromRemoteConfigurationRoundedHalfToEven) {
    struct Case {
        const char* multiplier;
        float given;
    };
    // 100 x 1.125 = 112.5 and 100 x 1.135 = 113.5: ties go to the even neighbour.
    for (const Case c : {Case{"1.125", 112.0f}, Case{"1.135", 114.0f}, Case{"2", 200.0f}}) {
        SCOPED_TRACE(c.multiplier);
        SetRemote({{"product_price_multiplier", c.multiplier}});
        // The win in the previous pass used up the ticket and removed the index, so both are set
        // again.
        SetTickets(1);
        FilePlayerPrefs::SetInt("TicketPrizeRandom", kCoins100);
        GUITicketPrizeRandom* const screen = OpenTicket();
        ASSERT_NE(screen, nullptr);
        const float coins = Coins();
        Win(*screen);
        EXPECT_EQ(Coins(), coins + c.given);
        // The screen has to be gone before the next pass, which must open a new one under its own
        // multiplier.
        screen->ButtonCloseOnClick();
        world->StepFrames(30);
    }
}

TEST_F(GUITicketPrizeRandomTest, ClosingBeforeTheScrapeKeepsTheTicketAndTheDrawnPrize) {
    GUITicketPrizeRandom* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    const int drawn = screen->prizeIndex();
    ASSERT_NE(drawn, -1);
    // The index is saved on opening, not on winning, so leaving and coming back cannot be used to
    // draw a better prize.
    EXPECT_EQ(SavedIndex(), drawn);
    // Stays below the 0.35 needed to win, so the ticket is left half scraped.
    ScrapeBeyond(Brush(*screen), 0.2f);
    screen->OnCancel();
    world->StepFrames(30);
    EXPECT_FALSE(manager->Contains(UI::ConstGUI::ticketRandom));
    EXPECT_EQ(Tickets()->stock(), 1.0f);
    screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->prizeIndex(), drawn);
    // The drawn prize survives closing, the scraping does not.
    EXPECT_EQ(Brush(*screen).GetScrapingPercentage(), 0.0f) << "a fresh surface";
}

TEST_F(GUITicketPrizeRandomTest, WithASecondTicketTheReopenClipPlaysAndAReopenDrawsAgain) {
    SetTickets(2);
    FilePlayerPrefs::SetInt("TicketPrizeRandom", kCoins100);
    // The extra only permits a reopen; a ticket must also be left after the win. Here two tickets
    // less one leave one.
    GUITicketPrizeRandom* const screen = OpenTicket({{"re_open_available", true}});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->reopenAvailable());
    Win(*screen);
    EXPECT_EQ(Tickets()->stock(), 1.0f);
    const engine::Transform* const reopen = screen->transform().Find("ReopenButton");
    EXPECT_FLOAT_EQ(reopen->localScale().x, 1.0f) << "the reopen clip shows the button";

    // The same screen object is used again, so pointers into it such as the button's transform
    // stay good. The win removed the saved index, hence a new draw, a new picture and a whole
    // surface.
    screen->ReopenTicket();
    EXPECT_TRUE(screen->ticketSelected());
    EXPECT_EQ(Brush(*screen).GetScrapingPercentage(), 0.0f);
    EXPECT_TRUE(Brush(*screen).isActiveAndEnabled());
    EXPECT_NE(SavedIndex(), -1) << "a new draw, saved";
    ASSERT_NE(screen->instanceCamera(), nullptr);
    ExpectPrizePictureUnder(*screen->instanceCamera(), *screen->transform().Find("Ticket"), screen->prizePicture());
    world->StepFrames(30);
    EXPECT_EQ(Text(*screen, "Title"), "Prize ticket");
    EXPECT_EQ(Text(*screen, "Description"), "");
    EXPECT_FLOAT_EQ(reopen->localScale().x, 0.0f);
}

// The extra allows a reopen, but the win used the only ticket, so the button must stay at scale
// zero.
TEST_F(GUITicketPrizeRandomTest, WithTheLastTicketUsedThePlainRevealPlays) {
    FilePlayerPrefs::SetInt("TicketPrizeRandom", kCoins100);
    GUITicketPrizeRandom* const screen = OpenTicket({{"re_open_available", true}});
    ASSERT_NE(screen, nullptr);
    Win(*screen);
    EXPECT_EQ(Tickets()->stock(), 0.0f);
    EXPECT_FLOAT_EQ(screen->transform().Find("ReopenButton")->localScale().x, 0.0f);
}

TEST_F(GUITicketPrizeRandomTest, UniquePrizesThePlayerOwnsAreNeverDrawn) {
    inventory->FindProduct("boardHover")->SetStock(1.0f);
    GUITicketPrizeRandom* const screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        // Without this, PrepareGift would take the saved index and the loop would repeat the first
        // draw.
        FilePlayerPrefs::DeleteKey("TicketPrizeRandom");
        screen->PrepareGift();
        drawn.insert(screen->prizeIndex());
    }
    EXPECT_EQ(drawn.count(kBoardHover), 0u);
    EXPECT_EQ(drawn.count(-1), 0u);
    // Guards the check on the hoverboard: a draw stuck on one index would pass it without showing
    // anything.
    EXPECT_GE(drawn.size(), 2u);
}

TEST_F(GUITicketPrizeRandomTest, WhenNoPrizeCanBeDrawnTheScreenClosesAndKeepsTheTicket) {
    struct Case {
        const char* name;
        bool allOwned;  // else the draw picks nothing at all
    };
    // The cached template is changed in place: first a draw of nothing (then undone), then a
    // list of the owned hoverboard alone.
    for (const Case c : {Case{"a draw of nothing", false}, Case{"every prize unique and owned", true}}) {
        SCOPED_TRACE(c.name);
        ZK::Utils::RandomGameObjectGetter& prizes = TemplatePrizes();
        // Removing from the front leaves the last element, the hoverboard at index 3, as the only
        // candidate, and it is then marked as owned.
        if (c.allOwned) {
            while (prizes.elements().size() > 1) prizes.RemoveElement(0);
            inventory->FindProduct("boardHover")->SetStock(1.0f);
        }
        prizes.m_globalChance = c.allOwned ? 1.0f : 0.0f;
        // Keeps the message logged in the first pass from satisfying the check in the second.
        log.Clear();
        GUITicketPrizeRandom* const screen = OpenTicket();
        // The screen is still there after the three frames Open runs, without a prize; it closes
        // itself during the 30 frames below.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->prizeIndex(), -1);
        EXPECT_FALSE(screen->ticketSelected());
        EXPECT_TRUE(log.Contains("no prize can be drawn"));
        world->StepFrames(30);
        EXPECT_FALSE(manager->Contains(UI::ConstGUI::ticketRandom));
        EXPECT_EQ(Tickets()->stock(), 1.0f);
        EXPECT_FALSE(FilePlayerPrefs::HasKey("TicketPrizeRandom"));
    }
}

TEST_F(GUITicketPrizeRandomTest, TheDeveloperSwitchDrawsThePrizesInTurnOwnedOrNot) {
    inventory->FindProduct("boardHover")->SetStock(1.0f);
    // Must be set before opening, because opening already makes the first draw.
    engine::Application::SetIsDebugBuild(true);
    GUITicketPrizeRandom* const screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    int previous = screen->prizeIndex();
    std::set<int> drawn{previous};
    for (int i = 0; i < 4; ++i) {
        FilePlayerPrefs::DeleteKey("TicketPrizeRandom");
        screen->PrepareGift();
        // The first index is not assumed. Starting from 2, for example, the loop gives 3, 0, 1 and
        // 2, so four turns cover the list and wrap once.
        EXPECT_EQ(screen->prizeIndex(), (previous + 1) % 4);
        previous = screen->prizeIndex();
        drawn.insert(previous);
    }
    EXPECT_EQ(drawn.size(), 4u) << "the owned hoverboard included";
}

// The list has four entries, so index 17 must be refused and replaced by a valid draw instead of
// being used to look up a prize.
TEST_F(GUITicketPrizeRandomTest, ASavedIndexOutsideTheListIsLoggedAndDrawnAgain) {
    FilePlayerPrefs::SetInt("TicketPrizeRandom", 17);
    const GUITicketPrizeRandom* const screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.Contains("no prize at index 17"));
    EXPECT_GE(screen->prizeIndex(), 0);
    EXPECT_LT(screen->prizeIndex(), 4);
}

}  // namespace
