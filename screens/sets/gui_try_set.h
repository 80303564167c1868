#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/character_type.h"
#include "gui/screens/gui_base.h"

class ZorvikCharacter;

namespace ZK::UI {

// Page 4 of the set screen: the offer of one run in a set not yet bought, previewed on a runner
// that can wear it. Accepting saves the trial for the next run; both answers close the popup and
// then call the "callback" extra.
class GUITrySet : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUITrySet, "ZK.UI.GUITrySet")
public:
    static void Describe(engine::TypeBuilder<GUITrySet>& type);

    void Start() override;
    void OnDestroy() override;
    void OnCancel() override;

    void TryButtonOnClick();

    // The runner shown for a set's runner mask: the selection when it is one of the pair the mask
    // asks for (Ruv and Daruru when it holds Ruv, else Verir and Dori), else the first of the
    // pair when `roll` is above 0.5 and the second otherwise.
    static CharacterType ChooseRunner(CharacterType mask, CharacterType selected, float roll);

    CharacterCustomizationSet randomSet() const { return m_randomSet; }
    CharacterType selectedCharacter() const { return m_selectedCharacter; }
    ZorvikCharacter* characterInstance() const { return m_characterInstance.Get(); }

private:
    void Close();

    engine::Ref<engine::GameObject> m_characterCamera;
    ::UI::Action m_callback;
    engine::Ref<engine::GameObject> m_characterCameraInstance;
    engine::Ref<ZorvikCharacter> m_characterInstance;
    engine::Ref<engine::GameObject> m_characterParent;
    CharacterCustomizationSet m_randomSet = CharacterCustomizationSet::None;
    CharacterType m_selectedCharacter{};
};

}  // namespace ZK::UI
