#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/currency_type.h"
#include "gui/screens/gui_base.h"

// A page of the not-enough-currency popup for coins or gems: a rewarded video that pays coins
// when one is ready, else a bigger way to the pack store. The page closes itself on regaining
// focus once the player holds the price that could not be paid.
class GUINoCoins : public UI::GUIBase {
    ENGINE_COMPONENT(GUINoCoins)
public:
    static void Describe(engine::TypeBuilder<GUINoCoins>& type);

    // The currency and store settings from the extras, the sound, the buttons.
    void Start() override;
    // Closes the popup when the stock now covers "productPrice".
    void Focus() override;
    void OnCancel() override { ButtonCloseOnClick(); }

    void ButtonCloseOnClick();
    void ButtonRewardOnClick();
    void ButtonStoreOnClick();
    void UpdateButtons();
    void CallBackReward(bool result);

    CurrencyType currencyToUse = CurrencyType::virtualCoin;
    bool inGamePopUp = false;

    float productPrice() const { return m_productPrice; }
    bool hideRewardedInStore() const { return m_hideRewardedInStore; }

private:
    bool RewardedAvailable() const;

    engine::Ref<engine::GameObject> m_buttonFreeCoins;
    engine::Ref<engine::GameObject> m_buttonStoreSmall;
    engine::Ref<engine::GameObject> m_buttonStoreBig;
    float m_productPrice = 0.0F;
    bool m_hideRewardedInStore = false;
};
