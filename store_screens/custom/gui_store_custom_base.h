#pragma once

#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/customization_part.h"
#include "gui/screens/gui_base.h"
#include "store_screens/custom/button_store_custom_sprite.h"
#include "store_screens/custom/i_gui_custom_store.h"
#include "store_screens/custom/page_activations.h"
#include "store_screens/preview/scale_item_center.h"
#include "store_screens/preview/ui_object_rotator.h"

class ZorvikCharacter;

namespace ZK::UI {

// A clothing-part page of the customisation store: the parts of one slot that the selected
// runner may wear, as a snapping list of item buttons. The centred item is tried on the preview
// runner; choosing or buying one saves it as the runner's part. The list is built at the first
// start and again only after the selected runner changed.
class GUIStoreCustomBase : public ::UI::GUIBase, public IGUICustomStore {
public:
    template <class D>
    static void DescribePage(engine::TypeBuilder<D>& type);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The container handles the back key.
    void OnCancel() override {}
    void Focus() override;
    void LostFocus() override;

    bool inputActive() const override { return m_inputActive; }
    void ItemSelected(const std::string& id) override;
    void ItemShown(int index) override;
    virtual Store::TovoInventory::PartList GetProducts() const = 0;
    // The slot's token in the preview runner's saved string; empty without a runner or token.
    std::string GetCurrentPartSelected() const;

    void LoadProducts();
    void UpdateStateButtons(const std::string& idSelected) const;
    int GetIndexbyId(const std::string& id) const;
    std::string GetIdbyIndex(int index) const;
    void CharacterChanged(CharacterType type);

    const std::vector<engine::Ref<ButtonStoreCustomSprite>>& buttonsInstances() const { return m_buttonsInstances; }
    HorizontalScrollSnap* horizontal() const { return m_horizontal.Get(); }
    const std::string& partIdSelected() const { return partIdSelected_; }

protected:
    // The slot this page edits.
    virtual CustomizationPart part() const = 0;

private:
    ZorvikCharacter* PreviewRunner() const;
    void InitCharacter();
    void ScrollTo(const std::string& id) const;
    void Subscribe(bool add);
    engine::Routine ForcePartNextFrame(std::string forced);
    engine::Routine RestoreAfterFixedStep();

protected:
    engine::Ref<ButtonStoreCustomSprite> m_buttonBasic;
    engine::Ref<HorizontalScrollSnap> m_horizontal;
    engine::Ref<GUI::ScaleItemCenter> m_scaleItemCenter;
    engine::Ref<engine::GameObject> m_goCamera;
    engine::Ref<ItemList> m_Icons;
    engine::Ref<UIObjectRotator> m_uiObjectRotator;

private:
    engine::Ref<engine::GameObject> m_pivotCharacter;
    std::vector<engine::Ref<ButtonStoreCustomSprite>> m_buttonsInstances;
    std::string partIdSelected_;
    bool m_isReloadProducts = true;
    int m_LastItemShown = -1;
    PageActivations m_activations;
};

template <class D>
void GUIStoreCustomBase::DescribePage(engine::TypeBuilder<D>& type) {
    type.template Base<::UI::GUIBase>()
        .template Field<engine::Ref<ButtonStoreCustomSprite>>("m_buttonBasic", &D::m_buttonBasic)
        .template Field<engine::Ref<HorizontalScrollSnap>>("m_horizontal", &D::m_horizontal)
        .template Field<engine::Ref<GUI::ScaleItemCenter>>("m_scaleItemCenter", &D::m_scaleItemCenter)
        .template Field<engine::Ref<engine::GameObject>>("m_goCamera", &D::m_goCamera)
        .template Field<engine::Ref<ItemList>>("m_Icons", &D::m_Icons)
        .template Field<engine::Ref<UIObjectRotator>>("m_uiObjectRotator", &D::m_uiObjectRotator)
        .Method("ItemShown", static_cast<void (D::*)(int)>(&GUIStoreCustomBase::ItemShown));
}

}  // namespace ZK::UI
