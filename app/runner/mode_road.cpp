#include "mode_road.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "game_mode.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/popups/tutorial_popup_control.h"
#include "race/screens/gui_multiplayer_home.h"
#include "run/rules/levels/level.h"
#include "screens/menu/gui_main_menu.h"
#include "screens/missions/button_level_sl.h"
#include "screens/missions/gui_levels_menu.h"
#include "screens/missions/gui_select_level.h"

namespace {

constexpr std::string_view kEndless = "endless";
constexpr std::string_view kMission = "mission";
constexpr std::string_view kMultiplayer = "multiplayer";

// The open screen of type T once it takes input, else null.
template <class T>
T* ActiveScreen(UI::GUIManager& manager) {
    auto* const screen = dynamic_cast<T*>(manager.currentGUI());
    return screen && screen->inputActive() ? screen : nullptr;
}

// A level id with the editor's backslashes read as "/".
std::string LevelPath(std::string id) {
    std::replace(id.begin(), id.end(), '\\', '/');
    return id;
}

// The level map's button of the chosen level once that level is open to play.
ZK::UI::ButtonLevelSL* ChosenLevelButton(const ZK::UI::GUILevelsMenu& map) {
    const std::string chosen = LevelPath(Configuration::lastSelectedMissionLevelId().value_or(std::string()));
    std::vector<ZK::UI::ButtonLevelSL*> buttons;
    map.gameObject().GetComponentsInChildren(buttons, true);
    const auto found = std::find_if(buttons.begin(), buttons.end(), [&chosen](ZK::UI::ButtonLevelSL* button) {
        return LevelPath(button->idLevel()) == chosen && button->level() && button->level()->unlocked();
    });
    return found == buttons.end() ? nullptr : *found;
}

}  // namespace

bool ModeRoad::Leads(const std::string_view mode) { return mode == kEndless || mode == kMission || mode == kMultiplayer; }

bool ModeRoad::NeedsTutorialPlayer(const std::string_view mode) { return mode != kMultiplayer; }

void ModeRoad::Update() {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    // The race: the menu's RACE button, then the race home's quick match.
    if (m_mode == kMultiplayer && manager->currentGUIId() == UI::ConstGUI::multiplayerHome) {
        auto* const home = dynamic_cast<ZK::UI::Multiplayer::GUIMultiplayerHome*>(manager->currentGUI());
        if (!home || !home->inputActive()) return;
        home->QuickMatch();
        gameObject().world().Destroy(&gameObject());
        return;
    }
    if (m_mode == kMission && m_menuPressed) {
        if (TakeMissionRoad(*manager)) gameObject().world().Destroy(&gameObject());
        return;
    }
    if (manager->currentGUIId() != UI::ConstGUI::mainMenu || m_menuPressed) return;
    auto* const menu = manager->gameObject().GetComponentInChildren<ZK::UI::GUIMainMenu>();
    if (!menu) return;
    if (m_mode == kMultiplayer) {
        GiveRacePickups();
        menu->ButtonMultiplayerMenu();
        m_menuPressed = true;
        return;
    }
    if (m_mode == kMission) {
        menu->ButtonLevelsMenu();
        m_menuPressed = true;
        return;
    }
    if (m_mode == kEndless) menu->LoadGame();
    gameObject().world().Destroy(&gameObject());
}

// The menu's MISSIONS button leads a new player through the basic tutorial and its popup to the
// level map, and a player who knows the game straight there; the chosen level's button opens its
// popup, whose play button starts the run.
bool ModeRoad::TakeMissionRoad(UI::GUIManager& manager) {
    if (auto* const popup = ActiveScreen<TutorialPopupControl>(manager)) {
        popup->AcceptButtonOnClick();
        return false;
    }
    if (auto* const map = ActiveScreen<ZK::UI::GUILevelsMenu>(manager)) {
        if (ZK::UI::ButtonLevelSL* const button = ChosenLevelButton(*map)) button->OnClick();
        return false;
    }
    auto* const level = ActiveScreen<ZK::UI::GUISelectLevel>(manager);
    if (!level) return false;
    level->ContinueButtonOnClick();
    return true;
}
