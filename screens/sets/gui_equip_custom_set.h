#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_customization_set.h"
#include "gui/screens/gui_base.h"
#include "screens/sets/item_list_container.h"
#include "screens/sets/set_part_slot.h"

class StringTMSettings;
class ZorvikCharacter;

namespace ZK::UI {

// Page 1 of the set screen: a completed set shown on a posed runner in a 3D preview, with a
// button that saves the set as the look of the scene's runner.
class GUIEquipCustomSet : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIEquipCustomSet, "ZK.UI.GUIEquipCustomSet")
public:
    static void Describe(engine::TypeBuilder<GUIEquipCustomSet>& type);

    void Start() override;
    // The preview's camera rig goes with the page.
    void OnDestroy() override;
    void OnCancel() override;

    // Saves the set's parts, last to first, as the look of the runner that gets the set, then
    // closes the popup.
    void EquipCustomSetButtonOnClick();

    ZorvikCharacter* previewRunner() const { return m_previewRunner.Get(); }
    engine::GameObject* cameraInstance() const { return m_characterCameraInstance.Get(); }
    ZorvikCharacter* character() const { return m_character.Get(); }

private:
    void ShowPreview();

    engine::Ref<engine::GameObject> m_characterCamera;
    engine::Ref<engine::GameObject> m_characterCameraInstance;
    engine::Ref<engine::GameObject> m_characterParent;
    std::vector<ItemListEntry> m_PartsIconsList;
    std::vector<SetPartSlot> m_objsToShowPart;
    engine::Ref<StringTMSettings> m_titleText;
    PartProducts m_products;
    CharacterCustomizationSet m_setType = CharacterCustomizationSet::None;
    engine::Ref<ZorvikCharacter> m_previewRunner;
    engine::Ref<ZorvikCharacter> m_character;
    engine::Ref<engine::GameObject> equipButton;
};

}  // namespace ZK::UI
