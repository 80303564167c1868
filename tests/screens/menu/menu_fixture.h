#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "economy/inventory/inventory_world.h"
#include "engine/core/game_object.h"
#include "engine/physics/register_physics_types.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "screens/register_types.h"
#include "support/component_fields.h"

namespace test {

// The game's level templates, an empty preference store, the player configuration and remote
// values the test chooses, for the main menu's components.
class MenuTest : public InventoryWorld {
protected:
    MenuTest() {
        RegisterGameTypes();
        Configuration::Reset();
        Configuration::LoadValues();
    }
    ~MenuTest() override { Configuration::Reset(); }

    // The best progress of the mission level with that id.
    static void SetStars(const std::string& levelId, const float stars) {
        FilePlayerPrefs::SetFloat("LevelData_" + levelId + "_Progress", stars);
    }
};

}  // namespace test
