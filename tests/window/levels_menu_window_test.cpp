/*
 * Puts known level progress into the save, opens the missions map on it and judges the drawn frame
 * by counting pixels in colour ranges. The ranges are wide and the minimum counts are lower
 * bounds, so the tests check that a picture is present, not its exact rendering. Each test also
 * saves a screenshot.
 */
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "run/missions/tovo_station.h"
#include "run/rules/levels/level.h"
#include "screen_root.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "window_fixture.h"

namespace {

using windowtest::ScreenWindowTest;

// The missions map of a player at level 3 (level 1 with three stars, level 2 with one, the
// station after level 3 still grey), and the level popup over it.
class LevelsMenuWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        // A skip in the base SetUp only returns from that function, so the derived one has to stop
        // by itself.
        if (IsSkipped()) return;
        AddDarkCamera();
        StartScreens();
        // Progress is saved before the map screen opens below, so that the screen starts from
        // these values.
        for (const auto& [number, stars] : {std::pair{1, 3.0f}, std::pair{2, 1.0f}, std::pair{3, 0.0f}}) {
            Level* const level = Level::Load("City1/Level" + std::to_string(number));
            level->Unlock();
            level->levelData().SetProgress(stars);
            level->SaveData();
        }
        FilePlayerPrefs::SetString("GUILevelUnlock", "A003");
        manager->ReplaceUI(UI::ConstGUI::levelsMenu);
        Frames(90);
    }
    // Level 3 low in the view, the station after it in the middle and level 4 above.
    void ShowStation() {
        world->FindObjectOfType<engine::ui::ScrollRect>()->SetVerticalNormalizedPosition(0.4f);
        Frames(10);
    }

    // Pixels of the whole frame that pass the colour test.
    static int CountAll(const engine::RgbaImage& image, const std::function<bool(glm::ivec3)>& colour) {
        return CountNear(image, {windowtest::kWidth / 2, windowtest::kHeight / 2}, windowtest::kWidth / 2, colour);
    }
    // Gold needs green above 140 and StationRed needs it below 90, so no pixel counts as both.
    static bool Gold(glm::ivec3 c) { return c.r > 200 && c.g > 140 && c.g < 210 && c.b < 90; }
    static bool Marker(glm::ivec3 c) { return c.g > 200 && c.r < 130 && c.b < 160; }
    static bool StationRed(glm::ivec3 c) { return c.r > 180 && c.g < 90 && c.b < 90; }
    // Neighbouring channels may differ by up to 11: (100, 111, 122) passes, (100, 112, 112)
    // doesn't. The floor on red keeps black and very dark pixels out, while white still passes.
    static bool Grey(glm::ivec3 c) { return std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12 && c.r > 60; }
};

TEST_F(LevelsMenuWindow, TheMapShowsCompletedLevelsAndTheMarkerOnTheCurrentOne) {
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("levels_menu")));
    EXPECT_GT(CountAll(frame, Gold), 3000) << "completed level buttons";
    EXPECT_GT(CountAll(frame, Marker), 800) << "the current-level marker";
}

TEST_F(LevelsMenuWindow, TheLockedStationIsDrawnGrey) {
    ShowStation();
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("levels_menu_station")));
    // Zero red alone would also hold if the station weren't drawn at all; the grey count below
    // rules that out.
    EXPECT_EQ(CountNear(frame, {640, 360}, 90, StationRed), 0) << "no colour left";
    EXPECT_GT(CountNear(frame, {640, 360}, 90, Grey), 1500) << "the station's grey picture";
}

TEST_F(LevelsMenuWindow, TheLevelPopupShowsTheLevelItsStarsAndPlay) {
    // The selection is stored before the popup opens. Level 2 was saved with one star, which is
    // why the test looks for the first star.
    Configuration::SetLastSelectedMissionLevelId("City1/Level2");
    manager->ShowPopup(UI::ConstGUI::selectLevel);
    Frames(120);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("select_level")));
    // Unlike Gold, this has no upper limit on green, so a brighter yellow such as (255, 220, 50)
    // counts here but not there.
    const auto star = [](glm::ivec3 c) { return c.r > 200 && c.g > 170 && c.b < 90; };
    const auto green = [](glm::ivec3 c) { return c.g > 140 && c.r < 110 && c.b < 110; };
    EXPECT_GT(CountNear(frame, {640, 290}, 240, star), 500) << "the first star";
    EXPECT_GT(CountNear(frame, {640, 500}, 60, green), 5000) << "the play button";
}

}  // namespace
