#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/ui/mesh_text.h"
#include "gui/screens/gui_base.h"

namespace ZK::Store {
class TovoPremiumCoinsPackProduct;
}

// The premium-coins page of the not-enough-currency popup: offers the smallest real-money pack
// from the remote start index that covers the missing amount. A purchase that goes through
// closes the popup and, over the revive screen, retries the revive with premium coins.
class GUINoPremiumCoins : public UI::GUIBase {
    ENGINE_COMPONENT(GUINoPremiumCoins)
public:
    static void Describe(engine::TypeBuilder<GUINoPremiumCoins>& type);

    // Chooses the pack and shows its amount.
    void Start() override;
    void OnCancel() override { ButtonCloseOnClick(); }

    void PremiumCoinsButtonOnClick();
    void GoStoreButton();
    void ButtonCloseOnClick();
    // Called when the success page closes.
    void GuiTransactionSuccessClosed();

    ZK::Store::TovoPremiumCoinsPackProduct* premiumProduct = nullptr;

private:
    engine::Routine CloseAfterSuccess();

    engine::Ref<engine::GameObject> m_PremiumCoinsButton;
    engine::Ref<engine::ui::MeshText> m_QuantityText;
    engine::Ref<engine::GameObject> m_Iapx2Icon;
};
