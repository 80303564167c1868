#include "mode_road.h"

#include "engine/core/game_object.h"
#include "game_mode.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "race/screens/gui_multiplayer_home.h"
#include "screens/common/screen_calls.h"
#include "screens/menu/gui_main_menu.h"

namespace {

constexpr std::string_view kEndless = "endless";
constexpr std::string_view kMission = "mission";
constexpr std::string_view kMultiplayer = "multiplayer";

// The level map's play button: the chosen level's run behind the loading screen.
void OpenMissionRun() {
    Configuration::SetCurrentGameMode(GameMode::Mission);
    ScreenCalls::EnterIngame();
    ScreenCalls::OpenLoading(UI::ConstGUI::ingameMissions, ScreenCalls::GameSceneName(GameMode::Mission), false,
                             {UI::ConstGUI::mainMenu});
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
    if (manager->currentGUIId() != UI::ConstGUI::mainMenu || m_menuPressed) return;
    auto* const menu = manager->gameObject().GetComponentInChildren<ZK::UI::GUIMainMenu>();
    if (!menu) return;
    if (m_mode == kMultiplayer) {
        GiveRacePickups();
        menu->ButtonMultiplayerMenu();
        m_menuPressed = true;
        return;
    }
    if (m_mode == kEndless) menu->LoadGame();
    if (m_mode == kMission) OpenMissionRun();
    gameObject().world().Destroy(&gameObject());
}
