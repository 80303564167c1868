#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "platform/prefs/file_platform_prefs.h"
#include "run/rules/levels/level.h"
#include "screens/missions/button_level_sl.h"
#include "screens/missions/button_tovo_station_sl.h"
#include "screens/missions/gui_levels_menu.h"
#include "screens/missions/levels_cursor.h"
#include "screens/support/screens_world.h"
#include "support/temp_folder.h"

namespace test {

// The game's missions map and level popup over the headless screen manager, with the game's
// inventory, an empty save and the platform store in a temporary folder.
class LevelsMenuWorld : public ScreensWorld {
protected:
    LevelsMenuWorld() : ScreensWorld(true) {
        platform::FilePlatformPrefs::Default().SetPath(m_platformPrefs.path() / "platform_prefs.json");
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
        Steps(1);
    }
    ~LevelsMenuWorld() override { platform::FilePlatformPrefs::Default().SetPath({}); }

    static std::string Cursor() { return FilePlayerPrefs::GetString("GUILevelUnlock", "<none>"); }
    static Level* LevelOf(const int number) { return Level::Load("City1/Level" + std::to_string(number)); }
    // The level's best progress, saved as a finished run would leave it.
    static void Finish(const int number, const float stars) {
        Level* const level = LevelOf(number);
        level->levelData().SetProgress(stars);
        level->SaveData();
    }
    ZK::UI::GUILevelsMenu* Map() const { return world.FindObjectOfType<ZK::UI::GUILevelsMenu>(); }
    ZK::UI::ButtonLevelSL* Button(const int number) const {
        std::vector<ZK::UI::ButtonLevelSL*> buttons;
        world.FindObjectsOfType(buttons);
        for (ZK::UI::ButtonLevelSL* const button : buttons) {
            if (button->level() == LevelOf(number)) return button;
        }
        return nullptr;
    }
    ZK::UI::ButtonTovoStationSL* Station(const std::string& id) const {
        std::vector<ZK::UI::ButtonTovoStationSL*> stations;
        world.FindObjectsOfType(stations);
        for (ZK::UI::ButtonTovoStationSL* const station : stations) {
            if (station->idTovoStation() == id) return station;
        }
        return nullptr;
    }
    // Opens the map in place of every screen, as the results screen does, and lets its buttons
    // start.
    void OpenMap() {
        const engine::Ref<ZK::UI::GUILevelsMenu> old(Map());
        manager->ReplaceUI(UI::ConstGUI::levelsMenu);
        StepUntil([this, &old] { return !old && Map(); }, 120);
        Steps(1);
    }
    // Back from a run: the loading screen is still up while the map opens.
    void OpenMapUnderLoading() {
        manager->SetLoadingActive(true);
        OpenMap();
        Steps(30);
    }
    // Runs until screen id is on top; false after `frames` frames.
    bool RunUntilTop(const int id, const int frames = 900) {
        return StepUntil([this, id] { return Top() == id; }, frames);
    }
    // Closes the top screen and lets the one below take the focus.
    void CloseTop(UI::Action callback = nullptr) {
        // Its show transition ends first: the manager refuses a close meanwhile.
        Steps(10);
        manager->BackUI(std::move(callback));
        Steps(30);
    }
    // The app stops: the screens go and every unsaved change is lost.
    void StopApp() {
        manager->DestroyAllGUIs();
        Steps(2);
        FilePlayerPrefs::ResetFilePrefs();
    }

private:
    TempFolder m_platformPrefs;
};

}  // namespace test
