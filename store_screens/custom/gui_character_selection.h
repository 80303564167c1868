#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/data/character_data_base.h"
#include "foundation/keys/character_type.h"
#include "gui/screens/gui_base.h"
#include "store_screens/custom/button_store_custom_sprite.h"
#include "store_screens/custom/i_gui_custom_store.h"
#include "store_screens/custom/page_activations.h"
#include "store_screens/custom/store_custom_preview_stage.h"

class ItemList;
class ZorvikCharacter;

namespace engine {
class Material;
class World;
namespace ui {
class MeshText;
}
}  // namespace engine

namespace ZK::Store {
class TovoCharacterProduct;
}

namespace ZK::UI {

class UIObjectRotator;

// Page 0 of the customisation store: every runner as an item button with its icon, and the name
// of the runner on the preview. The centred runner is shown on the preview at once; selecting
// (or buying) it makes it the inventory's selected runner. Leaving the page puts the selected
// runner back on the preview.
class GUICharacterSelection : public ::UI::GUIBase, public IGUICustomStore {
    ENGINE_COMPONENT_NAMED(GUICharacterSelection, "ZK.UI.GUICharacterSelection")
public:
    static void Describe(engine::TypeBuilder<GUICharacterSelection>& type);

    // The preview stage shared by the store's pages (the world's one).
    static engine::Ref<engine::GameObject>& cameraGoInstance(engine::World& world);
    static engine::Ref<ZorvikCharacter>& zorvikCharacterInstance(engine::World& world);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The container handles the back key.
    void OnCancel() override {}
    void Focus() override;
    void LostFocus() override;

    bool inputActive() const override { return m_inputActive; }
    // Makes the runner of that product the selected one and marks its button.
    void ItemSelected(const std::string& id) override;
    // The list settled: a runner of another type goes on the preview and the label names it.
    void ItemShown(int index) override;

    const std::vector<engine::Ref<ButtonStoreCustomSprite>>& buttonsInstances() const { return m_buttonsInstances; }
    HorizontalScrollSnap* horizontal() const { return m_horizontal.Get(); }
    Store::TovoCharacterProduct* currentCharacterSelected() const { return m_currentCharacterSelected; }

private:
    void LoadProducts();
    void InitCharacter();
    void InstantiatePlayer(CharacterType type);
    PreviewRunnerSetup RunnerSetup() const;
    ZorvikCharacter* PreviewRunner() const;
    void ShowName(const Store::TovoCharacterProduct* product) const;
    void ScrollToSelected() const;

    engine::Ref<Tovo::DAO::CharacterDataBase> m_characterDataBase;
    engine::Ref<ButtonStoreCustomSprite> m_buttonBasic;
    engine::Ref<engine::ui::MeshText> m_nameCharacterText;
    engine::Ref<HorizontalScrollSnap> m_horizontal;
    engine::Ref<engine::GameObject> m_goCamera;
    engine::Ref<engine::Material> m_shadowMaterial;
    engine::Ref<UIObjectRotator> m_uiObjectRotator;
    engine::Ref<ItemList> m_CharacterIcons;
    engine::Ref<engine::GameObject> m_pivotCharacter;
    std::vector<engine::Ref<ButtonStoreCustomSprite>> m_buttonsInstances;
    Store::TovoCharacterProduct* m_currentCharacterSelected = nullptr;
    PageActivations m_activations;
};

}  // namespace ZK::UI
