#pragma once

#include "economy/products/tovo_character_customization_part_product.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/image.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// Page 3 of the set screen: one set part won as a prize, with the way to the customisation
// store on that part's page (or a plain accept button).
class GUIShowGUIToEquip : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIShowGUIToEquip, "ZK.UI.GUIShowGUIToEquip")
public:
    static void Describe(engine::TypeBuilder<GUIShowGUIToEquip>& type);

    void Start() override;
    // Closes the popup, then calls the "closeCallback" extra.
    void OnCancel() override;

    // Fades over to the customisation store on the page of the part's kind, the part selected.
    void ShowSetPartInCustomStore();

    // The store page for a part id by its letters, tested B, C, H, L; character selection else.
    static int StorePageOf(std::string_view productId);

private:
    engine::Ref<engine::ui::Image> m_setPartIcon;
    engine::Ref<engine::GameObject> m_btnGoToCustomStore;
    engine::Ref<engine::GameObject> m_btnAccept;
    ::UI::Action m_callbackToClose;
    Store::TovoCharacterCustomizationPartProduct* m_product = nullptr;
};

}  // namespace ZK::UI
