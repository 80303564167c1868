/*
 * Drives the station screen: picking a ticket shows the station's prize under it and folds the
 * other tickets away, and scraping above the threshold claims the prize. The prize belongs to the
 * station, not to a ticket, and a pick is saved as the station's id, so a station left half-way
 * reopens with the first ticket chosen and the same prize. Station and prize are fixed through
 * saved values before the screen opens. Frames must run after the strokes, because completion is
 * noticed in a frame.
 */
#include "screens/station/gui_tovo_station.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/ui/mesh_text.h"
#include "gui/screens/const_gui.h"
#include "station_fixture.h"

namespace {

using ZK::UI::GUITovoStation;

// Station T003, its first prize (1500 coins) drawn for the player.
class GUITovoStationTest : public stationtest::StationWorld {
protected:
    // Both values must be in place before the screen opens. The saved index 0 takes the place of a
    // random draw, so the coin amounts in the tests are certain.
    GUITovoStationTest() {
        Configuration::SetLastSelectedMissionLevelId("T003");
        FilePlayerPrefs::SetInt("TovoStationData_T003_PrizeIndex", 0);
    }
    GUITovoStation* OpenStation(const UI::ExtraPairs& extras = {}) {
        return Open<GUITovoStation>(UI::ConstGUI::tovoStation, extras);
    }
    // Null when nothing is at the path, which is how the tests see that a ticket has been
    // destroyed.
    static engine::GameObject* Child(const GUITovoStation& screen, const std::string& path) {
        engine::Transform* const found = screen.transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    static std::string Text(const GUITovoStation& screen, const std::string& path) {
        const engine::GameObject* const object = Child(screen, path);
        const auto* const text = object ? object->GetComponent<engine::ui::MeshText>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // Null once the ticket or its surface is gone, so tests can use it to check that the surface
    // was removed.
    static UIBrush* Brush(const GUITovoStation& screen, int ticket) {
        engine::GameObject* const object = Child(screen, "Tickets/Ticket" + std::to_string(ticket) + "/Scratch");
        return object ? object->GetComponent<UIBrush>() : nullptr;
    }
    // The default tells a list that was never written from one that is empty.
    static std::string Viewed() { return FilePlayerPrefs::GetString("GUItovoStation_TicketSelected", "<unset>"); }
    // The 30 frames let the screen hide and go, so the caller has to open it again and must not
    // use the old reference.
    void Close(GUITovoStation& screen) {
        screen.ButtonCloseOnClick();
        world->StepFrames(30);
    }
};

TEST_F(GUITovoStationTest, StartsWithTheStationNameAndThreeFaceDownTickets) {
    const GUITovoStation* const screen = OpenStation();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(*screen, "Title"), "Station 3");
    EXPECT_EQ(screen->indexSelected(), -1);
    EXPECT_EQ(screen->instanceCamera(), nullptr) << "no prize before a pick";
    ASSERT_NE(screen->tovoStation(), nullptr);
    EXPECT_EQ(screen->tovoStation()->tovoStationId(), "T003");
    // With nothing saved the list must be empty, not hold one empty id.
    EXPECT_EQ(GUITovoStation::GetTovoStationViewed(), std::vector<std::string>{});
}

TEST_F(GUITovoStationTest, APickShowsThePrizeOnTheRigFoldsTheOthersAndIsAppendedOnEveryCall) {
    GUITovoStation* const screen = OpenStation();
    ASSERT_NE(screen, nullptr);
    screen->SetIdTicket(1);
    // The pick is saved within the call, before a frame runs, so leaving at once still counts as
    // having picked.
    EXPECT_EQ(Viewed(), "T003");
    EXPECT_EQ(screen->indexSelected(), 1);
    ASSERT_NE(screen->instanceCamera(), nullptr);
    EXPECT_NE(screen->instanceCamera()->transform().Find("Pivot")->childCount(), 0) << "the prize under the pivot";
    ExpectPrizePictureUnder(*screen->instanceCamera(), *screen->transform().Find("Tickets/Ticket1"),
                            screen->prizePicture());
    EXPECT_EQ(Text(*screen, "Description"), "Scratch the ticket to win!");
    world->StepFrames(40);
    EXPECT_EQ(Child(*screen, "Tickets/Ticket0"), nullptr) << "folded and destroyed";
    EXPECT_EQ(Child(*screen, "Tickets/Ticket2"), nullptr);
    EXPECT_NE(Child(*screen, "Tickets/Ticket1"), nullptr);
    // Another pick changes nothing but the saved list.
    screen->SetIdTicket(0);
    // The id is appended before the second pick is turned down, so the list, joined by semicolons,
    // can hold the same station twice. Readers of the list must accept duplicates.
    EXPECT_EQ(Viewed(), "T003;T003");
    EXPECT_EQ(screen->indexSelected(), 1);
    EXPECT_EQ(GUITovoStation::GetTovoStationViewed(), (std::vector<std::string>{"T003", "T003"}));
}

TEST_F(GUITovoStationTest, ScrapingExactlyTheThresholdDoesNotCompleteTheFirstFrameAboveDoesOnce) {
    GUITovoStation* const screen = OpenStation();
    ASSERT_NE(screen, nullptr);
    screen->SetIdTicket(2);
    UIBrush* const brush = Brush(*screen, 2);
    ASSERT_NE(brush, nullptr);
    // Well below the default threshold of 0.35, so nothing completes before the threshold is
    // moved.
    ScrapeBeyond(*brush, 0.2f);
    // The threshold set to exactly the scraped fraction: not above it.
    SetField(*screen, "m_pencentageScraping", brush->GetScrapingPercentage());
    world->StepFrames(2);
    EXPECT_EQ(screen->indexSelected(), 2);
    EXPECT_FALSE(screen->tovoStationComplete());
    const float coins = Coins();
    // The point has to lie on a part not scraped yet. On a bare part the fraction would stay equal
    // to the threshold, and the claim needs it to be above.
    brush->TextureBrush({120.0f, 150.0f});
    world->Step();
    EXPECT_TRUE(screen->tovoStationComplete());
    EXPECT_EQ(screen->indexSelected(), -1);
    EXPECT_FALSE(brush->isActiveAndEnabled()) << "the surface is switched off at once";
    EXPECT_EQ(Coins(), coins + 1500.0f);
    EXPECT_TRUE(screen->tovoStation()->claimed());
    // The fraction stays above the threshold during these frames, so a claim repeated in each
    // frame would show up as extra coins.
    world->StepFrames(60);
    EXPECT_EQ(Coins(), coins + 1500.0f) << "claimed once";
    EXPECT_EQ(Brush(*screen, 2), nullptr) << "the surface goes when the completion clip ends";
    EXPECT_EQ(Text(*screen, "Description"), "1,500 coins");
}

TEST_F(GUITovoStationTest, TheDefaultThresholdIsThirtyFivePercent) {
    GUITovoStation* const screen = OpenStation();
    ASSERT_NE(screen, nullptr);
    screen->SetIdTicket(0);
    UIBrush* const brush = Brush(*screen, 0);
    ASSERT_NE(brush, nullptr);
    ScrapeBeyond(*brush, 0.30f);
    // Makes sure the strokes stopped between 0.30 and 0.35; past that, the check for no completion
    // would mean nothing.
    ASSERT_LE(brush->GetScrapingPercentage(), 0.35f) << "one stroke scrapes far less than 5%";
    world->Step();
    EXPECT_FALSE(screen->tovoStationComplete());
    // Starts again at the first row of the same mask. Strokes over parts already scraped add
    // nothing, so the fraction grows from where it stood.
    ScrapeBeyond(*brush, 0.35f);
    world->Step();
    EXPECT_TRUE(screen->tovoStationComplete());
}

TEST_F(GUITovoStationTest, LeftWhileScrapingItReopensWithTheFirstTicketFastForwardedAndTheSamePrize) {
    GUITovoStation* screen = OpenStation();
    ASSERT_NE(screen, nullptr);
    screen->SetIdTicket(2);
    const TovoPrize* const prize = screen->tovoStation()->prize();
    ASSERT_NE(prize, nullptr);
    // Copied as a string, because the prize is reached through a screen that is closed next.
    const std::string storeId = prize->storeId();
    Close(*screen);
    EXPECT_FALSE(manager->Contains(UI::ConstGUI::tovoStation));

    screen = OpenStation();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsForceSelected());
    // Ticket 2 was picked, but only the station's id was saved, so the screen falls back to ticket
    // 0. The prize is the same either way, as the station holds it.
    EXPECT_EQ(screen->indexSelected(), 0);
    EXPECT_EQ(screen->tovoStation()->prize()->storeId(), storeId);
    ASSERT_NE(screen->instanceCamera(), nullptr);
    ExpectPrizePictureUnder(*screen->instanceCamera(), *screen->transform().Find("Tickets/Ticket0"),
                            screen->prizePicture());
    // Opened three frames ago with the clips started at 0.95 s of 1 s: the first ticket sits in
    // the centre with its back all but folded away; a few frames on the other two are gone.
    engine::GameObject* const first = Child(*screen, "Tickets/Ticket0");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->transform().localPosition().x, 0.0f, 1e-3f);
    EXPECT_LE(first->transform().Find("Back")->localScale().x, 0.1f + 1e-4f);
    world->StepFrames(5);
    EXPECT_EQ(Child(*screen, "Tickets/Ticket1"), nullptr);
    EXPECT_EQ(Child(*screen, "Tickets/Ticket2"), nullptr);
    // Scraping goes on with ticket 0.
    ScrapeBeyond(*Brush(*screen, 0), 0.35f);
    world->Step();
    EXPECT_TRUE(screen->tovoStationComplete());
}

TEST_F(GUITovoStationTest, ClosingRunsTheCallbackOnlyAfterAClaimAndTheStationIsSaved) {
    int calls = 0;
    const UI::ExtraPairs extras{{"callback", UI::Action([&calls] { ++calls; })}};
    GUITovoStation* screen = OpenStation(extras);
    ASSERT_NE(screen, nullptr);
    screen->SetIdTicket(0);
    // Held as a reference that reads null once the rig is destroyed, so it can be checked after
    // the screen has closed.
    const engine::Ref<engine::GameObject> rig = screen->instanceCamera();
    Close(*screen);
    EXPECT_EQ(calls, 0) << "no claim, no callback";
    EXPECT_FALSE(rig) << "the rig goes with the screen";

    screen = OpenStation(extras);
    ASSERT_NE(screen, nullptr);
    // No pick is needed this time: the station is already in the saved list, so the screen opens
    // with ticket 0 chosen.
    ScrapeBeyond(*Brush(*screen, 0), 0.35f);
    world->Step();
    ASSERT_TRUE(screen->tovoStationComplete());
    // Called directly instead of through Close, which would run the frames too and hide whether
    // the callback came too early.
    screen->OnCancel();
    EXPECT_EQ(calls, 0) << "only once the screen is hidden";
    world->StepFrames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FilePlayerPrefs::GetInt("TovoStationData_T003_Claimed", 0), 1);
}

TEST_F(GUITovoStationTest, AnUnknownStationOrTicketIsLoggedAndChangesNothing) {
    // Replaces the id set by the fixture with one that has no station. The screen still opens,
    // only without a station.
    Configuration::SetLastSelectedMissionLevelId("T999");
    GUITovoStation* const screen = OpenStation();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tovoStation(), nullptr);
    EXPECT_TRUE(log.Contains("T999"));
    // Tickets are numbered 0 to 2, so 5 must be refused before it is used to find a ticket.
    screen->SetIdTicket(5);
    EXPECT_EQ(screen->indexSelected(), -1);
    EXPECT_TRUE(log.Contains("no ticket 5"));
}

}  // namespace
