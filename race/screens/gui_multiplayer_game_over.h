#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"
#include "gui/widgets/lists/random_pickups_game_over.h"

class ItemList;
namespace engine {
class Animation;
class GameObject;
namespace ui {
class Image;
class MeshText;
}  // namespace ui
}  // namespace engine

namespace ZK::UI::Multiplayer {

// The race results (screen 18): counts the race, shows the podium, fills in the runners' names
// and flags by place as each one finishes, pays the local player's place prize once and offers
// play again, exit and share.
class GUIMultiplayerGameOver : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIMultiplayerGameOver, "ZK.UI.Multiplayer.GUIMultiplayerGameOver")
public:
    static void Describe(engine::TypeBuilder<GUIMultiplayerGameOver>& type);

    void Start() override;
    void OnDestroy() override;
    void OpenGUI() override;
    void CloseGUI() override;
    // The back key plays again.
    void OnCancel() override;

    // Buttons.
    void Play();
    void Exit();
    void ShareScreen();

    void InitGivePrizes();
    static void GivePrizes(const RandomPickupsGameOver::Prize& prize);

    engine::GameObject* podiumInstance() const { return m_podiumInstance.Get(); }
    bool prizesGiven() const { return m_prizesGiven; }

private:
    engine::Routine WaitForOtherCharacters();
    // The place as an index into a table of `size` entries: within 0..2 and the table, or -1
    // for an empty table.
    static int PlaceIndex(int place, std::size_t size);
    void ShowPlayer(int place, const std::string& name, const std::string& country) const;
    std::string FlagSprite(const std::string& country) const;
    void RevealPrizes(const RandomPickupsGameOver::Prize& prize) const;
    static void ShowPanel(const engine::Ref<engine::Animation>& panel, bool play);

    engine::Ref<ItemList> m_FlagList;
    engine::Ref<engine::GameObject> m_podiumPrefab;
    engine::Ref<RandomPickupsGameOver> m_randomPickupsGameOver;
    std::vector<engine::Ref<engine::ui::MeshText>> m_playerNames;
    std::vector<engine::Ref<engine::ui::Image>> m_flagIcon;
    engine::Ref<engine::Animation> m_animationShowAll;
    engine::Ref<engine::Animation> m_animationShowCoinsPrize;
    engine::Ref<engine::Animation> m_animationShowPickupBoxPrize;
    engine::Ref<engine::ui::MeshText> m_coinsQuantityText;
    engine::Ref<engine::ui::MeshText> m_pickupsBoxQuantityText;
    engine::Ref<engine::GameObject> m_podiumInstance;
    bool m_prizesGiven = false;
    bool m_leaving = false;
};

}  // namespace ZK::UI::Multiplayer
