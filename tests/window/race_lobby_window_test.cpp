// The race lobby in the window, as a player reaches it: the main menu's RACE button, quick match
// in the race home, the race scene, then the lobby with the local player's panel, by SDL mouse
// clicks.
#include <SDL.h>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/world.h"
#include "engine/rendering/render_texture.h"
#include "race/screens/gui_multiplayer_lobby.h"
#include "race/screens/gui_player_info_panel.h"
#include "game_window.h"
#include "support/mirrored_data.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;
using Kind = MultiplayerConsumableType;

// While the tree has no race scene of its own, one with only the runner templates stands in for
// it: the lobby opens over whatever the race scene holds.
constexpr const char* kStandInRaceScene = R"({"objects": [{"name": "RaceRegistry", "components": [{"type": "PrefabManager",
    "fields": {"m_boardDataBase": {"asset": "DAO/BoardDataBase"}, "m_characterDataBase": {"asset": "DAO/CharacterDataBase"}}}]}]})";

class RaceLobbyWindow : public GameWindowTest {
protected:
    test::MirroredData data{{{"Multiplayer Server Offline", kStandInRaceScene}}, test::MirroredData::Replace::OnlyMissing};
};

TEST_F(RaceLobbyWindow, QuickMatchOpensTheLobbyWithTheLocalPlayersPanel) {
    // A save where level 1 has its star, so the race is open whatever the lock says.
    FilePlayerPrefs::SetFloat("LevelData_A001_Progress", 1.0f);
    ASSERT_TRUE(UntilMainMenu());
    auto* const inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    for (const Kind kind : {Kind::Mine, Kind::Bubble, Kind::SpeedBoost}) {
        inventory->GetMultiplayerConsumableProduct(kind)->SetStock(2.0f);
    }
    ASSERT_TRUE(ClickInto("BtnModeMultiplayer", ConstGUI::multiplayerHome, 10.0)) << TopScreen();
    Frames(90);
    ASSERT_TRUE(ClickInto("QuickMatchButton", ConstGUI::multiplayerLobby, 15.0)) << TopScreen();
    Frames(120);
    auto* const lobby = dynamic_cast<ZK::UI::Multiplayer::GUIMultiplayerLobby*>(Manager()->currentGUI());
    ASSERT_NE(lobby, nullptr);
    const ZK::UI::Multiplayer::GUIPlayerInfoPanel* const local = lobby->localPlayerPanel();
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->isInitialized());
    ASSERT_NE(local->renderTexture(), nullptr);
    const engine::RgbaImage frame = backend->Capture();
    Shot("race_lobby");
    const glm::ivec3 background = Pixel(frame, {640, 30});
    EXPECT_GT(Differing(frame, {140, 100}, {1140, 260}, background), 20000) << "the local player's panel";
    const glm::ivec3 picture = Pixel(frame, {175, 125});
    EXPECT_GT(Differing(frame, {165, 115}, {315, 265}, picture), 1500) << "the local player's character";
    EXPECT_GT(Differing(frame, {140, 580}, {1140, 650}, background), 5000) << "the search banner";
}

}  // namespace
