#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace UI {
class GUIManager;
}

// Takes a mode's run the way a player does: once the main menu is the open screen, it presses the
// mode's button (for the endless run, the loading screen, then the game scene under its in-run
// screen; for the missions, the level map, where it plays the chosen level; for the race, the
// race home, whose quick match it then presses), and removes itself. Kept across scene loads
// until then.
class ModeRoad : public engine::Component {
    ENGINE_COMPONENT(ModeRoad)
public:
    static void Describe(engine::TypeBuilder<ModeRoad>&) {}

    // The modes that start from the main menu's buttons.
    static bool Leads(std::string_view mode);
    // Whether a fresh save meets the basic tutorial on the way, and a stand-in makes its moves.
    static bool NeedsTutorialPlayer(std::string_view mode);

    void SetMode(std::string mode) { m_mode = std::move(mode); }
    void Update() override;

private:
    // One step on the missions' road from the menu; true once the level's run is started.
    static bool TakeMissionRoad(UI::GUIManager& manager);

    std::string m_mode;
    bool m_menuPressed = false;
};
