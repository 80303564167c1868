#pragma once

#include <string>
#include <vector>

#include "character/attachment/character_attachment.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/data/board_data_base.h"
#include "foundation/keys/board_type.h"
#include "foundation/keys/character_type.h"
#include "gui/screens/gui_base.h"
#include "store_screens/custom/button_store_custom_go.h"
#include "store_screens/custom/i_gui_custom_store.h"
#include "store_screens/custom/page_activations.h"
#include "store_screens/custom/store_custom_preview_stage.h"

class ZorvikCharacter;

namespace engine {
class Material;
}

namespace ZK::Store {
class TovoBoardProduct;
}

namespace ZK::UI {

class UIObjectRotator;

// Page 1 of the customisation store: every board as an item button with a small 3D model. The
// shared preview runner stands on this page's own rig with the centred board attached and
// glances at the camera now and then; selecting (or buying) a board makes it the inventory's
// selected board. Hiding the page takes the board off the runner.
class GUIBoardSelection : public ::UI::GUIBase, public IGUICustomStore {
    ENGINE_COMPONENT_NAMED(GUIBoardSelection, "ZK.UI.GUIBoardSelection")
public:
    static void Describe(engine::TypeBuilder<GUIBoardSelection>& type);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The container handles the back key.
    void OnCancel() override {}
    void Focus() override;

    bool inputActive() const override { return m_inputActive; }
    // Makes the board of that product the selected one and marks its button.
    void ItemSelected(const std::string& id) override;
    // The list settled: another board goes on the preview runner.
    void ItemShown(int index) override;

    // Attaches a new board of that type to the preview runner on the layer "UI3D"; the board
    // attached before goes.
    void InstantiateBoard(BoardType type);

    const std::vector<engine::Ref<ButtonStoreCustomGO>>& buttonsInstances() const { return m_buttonsInstances; }
    HorizontalScrollSnap* horizontal() const { return m_horizontal.Get(); }
    Attachment::CharacterAttachment* lastAttachment() const { return m_lastAttachment.Get(); }
    engine::GameObject* rig() const { return m_rig.Get(); }
    Store::TovoBoardProduct* currentBoardSelected() const { return m_currentBoardSelected; }

private:
    void LoadProducts();
    void InitCharacter();
    void FindRig();
    void InstantiatePlayer(CharacterType type);
    // Head-look towards the rig's camera with glances, a fresh cloth and the shadow material.
    void PrepareRunner(ZorvikCharacter& runner) const;
    ZorvikCharacter* PreviewRunner() const;
    void ScrollToSelected() const;

    engine::Ref<Tovo::DAO::BoardDataBase> m_boardDataBase;
    engine::Ref<ButtonStoreCustomGO> m_buttonBasic;
    engine::Ref<engine::GameObject> m_goCamera;
    engine::Ref<engine::Material> m_shadowMaterial;
    engine::Ref<HorizontalScrollSnap> m_horizontal;
    engine::Ref<UIObjectRotator> m_uiObjectRotator;
    std::vector<engine::Ref<ButtonStoreCustomGO>> m_buttonsInstances;
    engine::Ref<engine::GameObject> m_pivotCharacter;
    engine::Ref<engine::GameObject> m_characterLookAt;
    engine::Ref<engine::GameObject> m_rig;
    engine::Ref<Attachment::CharacterAttachment> m_lastAttachment;
    Store::TovoBoardProduct* m_currentBoardSelected = nullptr;
    PageActivations m_activations;
};

}  // namespace ZK::UI
