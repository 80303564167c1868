#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

class StringTMSettings;
namespace engine::ui {
class MeshText;
}
namespace KxLib::IAP {
class IAPProduct;
}
namespace ZK::Store {
class TovoSubscriptionProduct;
}

// Page 5 of the offer container: the VIP subscription for a week, a month or a year, with the
// free-trial wording for players who never subscribed (when the remote setting offers it), the
// subscribers' coin multiplier and the remote title.
class GUISubscriptionPopup : public UI::GUIBase {
    ENGINE_COMPONENT(GUISubscriptionPopup)
public:
    static void Describe(engine::TypeBuilder<GUISubscriptionPopup>& type);

    // No current subscription, the remote push condition is on, and the player completed the
    // condition's mission level with a star or played its endless runs.
    static bool IsSubscriptionAvailable();
    // The multiplier as a whole number when it is one ("2"), else with one decimal ("1.5").
    static std::string MultiplierText(float multiplier);

    void Start() override;
    void Focus() override;
    void OnCancel() override;
    void OnDestroy() override;

    void PriceUpdatedCallback(KxLib::IAP::IAPProduct* product);
    void MonthSubscriptionButtonOnClick();
    void WeekSubscriptionButtonOnClick();
    void AnnualSubscriptionButtonOnClick();
    void PrivacyPolicyButtonOnClick();
    // The purchase closes the page; the result is shown after the close, then `callback` runs.
    void BuyVipRunnerSubscription(ZK::Store::TovoSubscriptionProduct* product, std::function<void(bool)> callback);

private:
    void Buy(ZK::Store::TovoSubscriptionProduct* product, std::string_view boughtEvent);
    void ShowFreeTrial(bool freeTrial) const;
    void ShowSubscribed() const;

    engine::Ref<engine::GameObject> m_CocardaGo;
    engine::Ref<engine::ui::MeshText> m_MonthPriceText;
    engine::Ref<engine::ui::MeshText> m_WeekPriceText;
    engine::Ref<engine::ui::MeshText> m_AnnualPriceText;
    engine::Ref<StringTMSettings> m_WeekPriceCustomText;
    engine::Ref<StringTMSettings> m_IapMultiplierText;
    engine::Ref<StringTMSettings> m_WeekNameText;
    engine::Ref<StringTMSettings> m_TitleNameText;
    std::vector<engine::Ref<engine::GameObject>> m_GoNormal;
    std::vector<engine::Ref<engine::GameObject>> m_GoSubscripted;
    engine::Ref<engine::GameObject> m_DescriptionContent;
    glm::vec3 m_DescriptionPositionSubscripted{0.0F};
    ZK::Store::TovoSubscriptionProduct* m_MonthVIPRunnerSubscription = nullptr;
    ZK::Store::TovoSubscriptionProduct* m_WeekVIPRunnerSubscription = nullptr;
    ZK::Store::TovoSubscriptionProduct* m_AnnualVIPRunnerSubscription = nullptr;
    UI::Action m_callbackOnClose;
};
