#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Takes a mode's run the way a player does: once the main menu is the open screen, it does what
// the menu's button of the mode does (the loading screen, then the mode's game scene under its
// in-run screen; for the race, the race home, whose quick match it then presses), and removes
// itself. Kept across scene loads until then.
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
    std::string m_mode;
    bool m_menuPressed = false;
};
