/*
 * Opens the station and prize-ticket popups through the screen manager, lets frames pass so they
 * settle, and judges the captured picture by counting pixels of a colour inside fixed rectangles.
 * The current GUI is cast to the expected screen type first, so a popup that did not open ends the
 * test before the picture is judged. A capture holds one moment, so a change on screen needs more
 * frames and a new capture.
 */
#include <string>

#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "prize_ticket_colours.h"
#include "screen_root.h"
#include "screens/scratch/ui_brush.h"
#include "screens/station/gui_ticket_prize_random.h"
#include "screens/station/gui_tovo_station.h"

namespace {

using windowtest::ScreenWindowTest;

// The station and prize-ticket popups over a dark screen: the picked ticket's window at the
// screen's centre (x 520..760, y 290..450 from the top) shows the prize camera's picture
// under the scratch cover.
class StationWindow : public ScreenWindowTest, protected windowtest::PrizeTicketColours {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be asked
        // for here before the screens are built.
        if (IsSkipped()) return;
        AddDarkCamera();
        StartScreens();
    }
};

TEST_F(StationWindow, ThePickedTicketShowsItsCoverAtTheCentreAndTheOthersFoldAway) {
    Configuration::SetLastSelectedMissionLevelId("T001");
    manager->ShowPopup(UI::ConstGUI::tovoStation);
    Frames(10);
    auto* const screen = dynamic_cast<ZK::UI::GUITovoStation*>(manager->currentGUI());
    ASSERT_NE(screen, nullptr);
    engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("tovo_station_tickets")));
    // Three blue backs side by side before the pick.
    const auto blue = [](glm::ivec3 c) { return c.b > 150 && c.r < 90; };
    // A rectangle of 200 x 200 holds about 40000 pixels, so three quarters of it must be blue.
    for (const int x : {280, 640, 1000}) EXPECT_GT(Count(frame, {x - 100, 250}, {x + 100, 450}, blue), 30000) << x;

    screen->SetIdTicket(2);
    Frames(90);
    frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("tovo_station_picked")));
    // Five pixels inside the window on each side, 230 x 150 = 34500 pixels, of which over 25000
    // must be cover.
    EXPECT_GT(Count(frame, {525, 295}, {755, 445}, Foil), 25000) << "the cover over the window";
    EXPECT_GT(Count(frame, {500, 180}, {780, 260}, Orange), 15000) << "the ticket's frame above it";
    EXPECT_LT(Count(frame, {150, 250}, {400, 450}, blue), 100) << "the other tickets folded";
    EXPECT_LT(Count(frame, {880, 250}, {1130, 450}, blue), 100);
}

TEST_F(StationWindow, AHalfScratchedPrizeTicketShowsThePrizeThroughTheScrapedHalf) {
    inventory->GetConsumableProduct(ConsumableType::PrizeTicket)->SetStock(1.0f);
    FilePlayerPrefs::SetInt("TicketPrizeRandom", 0);
    manager->ShowPopup(UI::ConstGUI::ticketRandom);
    Frames(40);
    auto* const screen = dynamic_cast<ZK::UI::GUITicketPrizeRandom*>(manager->currentGUI());
    ASSERT_NE(screen, nullptr);
    UIBrush* const brush = screen->transform().Find("Ticket/Scratch")->gameObject().GetComponent<UIBrush>();
    ASSERT_NE(brush, nullptr);
    // The left half of the 240 x 160 surface, stroke by stroke.
    for (int y = 0; y <= 160; y += 10) {
        // 12 by 17 strokes, 10 apart. They end at x 110, short of the middle at 120, to leave room
        // for the brush's own width.
        for (int x = 0; x <= 110; x += 10) brush->TextureBrush({static_cast<float>(x), static_cast<float>(y)});
    }
    EXPECT_LT(brush->GetScrapingPercentage(), 0.6f);
    Frames(5);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("ticket_prize_half_scratched")));
    const auto seen = [](glm::ivec3 c) { return RigBackground(c) || Yellow(c); };
    EXPECT_GT(Count(frame, {525, 300}, {620, 440}, seen), 9000) << "the prize camera through the scraped half";
    // The gap from x 620 to 665 leaves out the ragged edge of the scraping around the window's
    // middle at x 640.
    EXPECT_GT(Count(frame, {665, 300}, {755, 440}, Foil), 9000) << "the cover on the other half";
    EXPECT_GT(Count(frame, {525, 300}, {755, 440}, Yellow), 500) << "the coins";
}

}  // namespace
