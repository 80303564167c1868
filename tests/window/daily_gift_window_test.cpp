/*
 * Opens the daily gift popup on a chosen day and counts coloured pixels inside its prize slots to
 * see that the right prizes were rendered. The day and the board stock are stored before the popup
 * is shown, since they decide its content. Sixty frames then pass before the picture is captured.
 */
#include <string>

#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/daily_gift/gui_daily_gift.h"
#include "screen_root.h"
#include "window_fixture.h"

namespace {

using windowtest::ScreenWindowTest;

// The game's daily gift popup over a dark screen with the game's inventory: the day tiles and
// the current day's prizes, each drawn by its rig's camera into a render texture that the
// prize slot shows.
class DailyGiftWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        AddDarkCamera();
        StartScreens();
    }

    // The stored day counts from zero: 2 opens the third day and 4 the fifth.
    void OpenOnDay(int day) {
        FilePlayerPrefs::SetInt("current_day_daily_gift", day);
        manager->ShowPopup(UI::ConstGUI::dailyGift);
        Frames(60);
    }
    static bool Yellow(glm::ivec3 c) { return c.r > 110 && c.g > 80 && c.r > c.b + 70 && c.g > c.b + 50; }
    static bool Cyan(glm::ivec3 c) { return c.b > 180 && c.g > 160 && c.r < 120; }
    // The rig camera's background.
    static bool RigBackground(glm::ivec3 c) {
        // The three channel differences are added up, so 55, 70, 106 passes with 12, while 56, 71,
        // 107 fails with 15.
        return std::abs(c.r - 51) + std::abs(c.g - 66) + std::abs(c.b - 102) < 15;
    }
    static bool White(glm::ivec3 c) { return c.r > 245 && c.g > 245 && c.b > 245; }
};

TEST_F(DailyGiftWindow, TheThirdDayShowsItsTilesAndThreePrizesRenderedThroughTheirTextures) {
    OpenOnDay(2);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("daily_gift_third_day")));
    // The slots sit at y 455 from the top, 200 apart around the centre.
    for (const int x : {440, 640, 840}) {
        SCOPED_TRACE(x);
        // Only the top 45 rows of the slot are counted, 170 by 45 or 7650 pixels, of which about a
        // fifth must show the background.
        EXPECT_GT(Count(frame, {x - 85, 375}, {x + 85, 420}, RigBackground), 1500) << "the rig camera's picture";
        // The whole slot has 27200 pixels. A texture that stayed white would far exceed 3000,
        // while small highlights stay below it.
        EXPECT_LT(Count(frame, {x - 85, 375}, {x + 85, 535}, White), 3000) << "no blank texture";
    }
    EXPECT_GT(Count(frame, {355, 375}, {525, 520}, Yellow), 1500) << "the coins in the first slot";
    EXPECT_GT(Count(frame, {555, 375}, {725, 520}, Cyan), 1500) << "the hoverboard in the second slot";
    EXPECT_LT(Count(frame, {355, 375}, {525, 520}, Cyan), 50) << "and only there";
    const glm::ivec3 tile = Pixel(frame, {640 - 400, 215 - 80});
    EXPECT_GT(tile.b, tile.r + 40) << "the first day's tile";
}

TEST_F(DailyGiftWindow, TheFifthDayShowsTheUnownedBoardOnItsRig) {
    // Leaves the soda board as the only one without stock before the popup opens, so the prize
    // shown is predictable.
    for (ZK::Store::TovoBoardProduct* board : inventory->GetBoards()) board->SetStock(board->id() == "boardSoda" ? 0.0f : 1.0f);
    OpenOnDay(4);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("daily_gift_fifth_day")));
    const auto red = [](glm::ivec3 c) { return c.r > 150 && c.g < 60 && c.b < 80; };
    // The third slot is centred on x 840, and 85 pixels to either side give 755 to 925.
    EXPECT_GT(Count(frame, {755, 375}, {925, 520}, red), 800) << "the red soda board in the third slot";
    EXPECT_LT(Count(frame, {355, 375}, {525, 520}, red), 50);
}

}  // namespace
