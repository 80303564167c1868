#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/board_type.h"
#include "foundation/keys/character_type.h"
#include "gui/screens/gui_sub_gui_base.h"

class ZorvikCharacter;

namespace engine {
class Animator;
}

namespace ZK::UI {

// The customisation store (screen 4): seven pages (runners, boards, the four clothing parts,
// outfit sets) switched by a row of tabs, over one shared 3D preview. It switches the menu music
// with the outfit, captures the board and saved outfit shortly after opening, and on leaving
// reports what changed and fades over to the main menu.
class GUIStoreCustom : public ::UI::GUISubGUIBase {
    ENGINE_COMPONENT_NAMED(GUIStoreCustom, "ZK.UI.GUIStoreCustom")
public:
    static void Describe(engine::TypeBuilder<GUIStoreCustom>& type);

    void Start() override;
    void OnDestroy() override;
    void OpenGUI() override;
    void OnCancel() override { Back(); }

    using ::UI::GUISubGUIBase::ShowSubGui;
    // A tab: nothing for the page shown or while a transition runs; otherwise the click sound,
    // the tab highlight and the page switch.
    void ShowSubGui(int index) override;
    void Back();
    void AnimateButton(int index);
    void SendFirebaseAnalytics();

    void OnPartChanged(ZorvikCharacter* character, std::string partId);
    void OnSetChanged();
    void OnSelectedCharacterChanged(CharacterType type);

    // The first runner of the scene, kept while it lives.
    ZorvikCharacter* zorvikCharacter();
    int lastIndex() const { return m_lastIndex; }
    bool captured() const { return m_captured; }

private:
    void Subscribe(bool add);
    std::string SavedCustomization();
    engine::Routine Capture();

    std::vector<engine::Ref<engine::Animator>> m_animatorButtons;
    int m_lastIndex = -1;
    int m_shownIndex = -1;
    BoardType m_boardInitial{};
    std::string m_customInitial;
    // The capture ran: before it a report would compare against nothing and is not sent.
    bool m_captured = false;
    engine::Ref<ZorvikCharacter> m_zorvikCharacter;
};

}  // namespace ZK::UI
