#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "store_screens/a_iap_button.h"

class StringTMSettings;
namespace KxLib::Store {
class Product;
}
namespace ZK::Store {
class TovoSubscriptionProduct;
}

// The store button of the VIP subscription, kept only while the remote push condition is on:
// it opens the subscription page and switches between its buy look and its subscribed look.
class SubscriptionButton : public AIAPButton {
    ENGINE_COMPONENT(SubscriptionButton)
public:
    static void Describe(engine::TypeBuilder<SubscriptionButton>& type);

    void Start() override;
    void OnDestroy() override;

    void CheckBought();
    void ProductPurchasedCallback(KxLib::Store::Product* product);
    void ButtonOnClick() override;
    void ShowSubscriptedPopup();

private:
    int m_index = 0;
    engine::Ref<engine::GameObject> activatedPermanet;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::GameObject> m_FreeTrialGo;
    engine::Ref<StringTMSettings> m_TitleNameText;
    engine::Ref<StringTMSettings> m_DescriptionText;
    ZK::Store::TovoSubscriptionProduct* m_SubscripProduct = nullptr;
    bool m_isListeningPurchases = false;
};
