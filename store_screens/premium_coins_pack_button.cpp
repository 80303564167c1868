/*
 * Drives a coin pack button whose quantity label has a plain and a doubled look. Start records the
 * plain look, then picks one of the two by asking the inventory for a current subscription, and
 * marks the pack if remote config names it as most popular. A subscription bought later starts a
 * coroutine that waits for the same inventory test before it switches the look. Both looks pass
 * through SetQuantityLook, fed from m_IapMultiplierSetting.
 */
#include "store_screens/premium_coins_pack_button.h"

#include <cmath>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/remote/remote_utils.h"
#include "engine/core/game_object.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "services/remote_config/kx_remote_config.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/store_screens_texts.h"

namespace {

using ZK::Store::TovoInventory;

bool HasSubscription() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    return inventory && inventory->GetCurrenctVIPRunnerSubscripted();
}

}  // namespace

void PremiumCoinsPackButton::Describe(engine::TypeBuilder<PremiumCoinsPackButton>& type) {
    type.Base<APackButton>()
        .Field("m_quantityText", &PremiumCoinsPackButton::m_quantityText)
        .Field("m_quantityMultiplierText", &PremiumCoinsPackButton::m_quantityMultiplierText)
        .Field("m_MostPopularPanel", &PremiumCoinsPackButton::m_MostPopularPanel)
        .Field("m_MostPopularGlow", &PremiumCoinsPackButton::m_MostPopularGlow)
        .Field("m_IapMultiplierSetting", &PremiumCoinsPackButton::m_IapMultiplierSetting)
        .Field("glow", &PremiumCoinsPackButton::glow);
}

void PremiumCoinsPackButton::Start() {
    APackButton::Start();
    // Must come before the branch below: EnableIapx2 overwrites the colour and x, and DisableIapx2
    // needs the label's own values to restore them.
    if (const engine::ui::MeshText* const label = m_quantityText.Get()) {
        m_IapMultiplierSetting.SetLastColor(label->color);
        m_IapMultiplierSetting.SetQuantityTextLastPositionX(label->transform().localPosition().x);
    }
    if (HasSubscription()) {
        EnableIapx2();
    } else {
        DisableIapx2();
    }
    // Without a product the result is false, so the panel and the glow are switched off rather
    // than left as they were.
    const bool mostPopular =
        m_product && m_product->id() == KxRemoteConfig::GetStringProperty(StoreScreensTexts::kRemotePremiumMostPopular);
    if (engine::GameObject* const panel = m_MostPopularPanel.Get()) panel->SetActive(mostPopular);
    if (engine::GameObject* const badgeGlow = m_MostPopularGlow.Get()) badgeGlow->SetActive(mostPopular);
}

void PremiumCoinsPackButton::Update() { StoreButtonActions::RotateGlow(glow); }

void PremiumCoinsPackButton::EnableIapx2() {
    SetQuantityLook(m_IapMultiplierSetting.lastIapx2TextColor, true, m_IapMultiplierSetting.quantityTextPositionX);
}

void PremiumCoinsPackButton::DisableIapx2() {
    SetQuantityLook(m_IapMultiplierSetting.lastColor(), false, m_IapMultiplierSetting.quantityTextLastPositionX());
}

// The extra objects are switched before the label is checked, so they follow the subscription even
// when there is no label. Of the position only x is replaced; y and z keep their current values.
void PremiumCoinsPackButton::SetQuantityLook(const engine::Color& color, const bool doubled, const float x) {
    for (const engine::Ref<engine::GameObject>& object : m_IapMultiplierSetting.iapx2Go) {
        if (engine::GameObject* const live = object.Get()) live->SetActive(doubled);
    }
    engine::ui::MeshText* const label = m_quantityText.Get();
    if (!label) return;
    label->color = color;
    engine::Transform& transform = label->transform();
    glm::vec3 position = transform.localPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void PremiumCoinsPackButton::ShowQuantity(const ZK::Store::TovoPackCoinsProduct& pack) {
    const int quantity = pack.quantityCoins();
    if (engine::ui::MeshText* const label = m_quantityText.Get()) {
        label->text = Language::LanguageUtils::ConvertNumberToCurrency(quantity, Language::LanguageSettings::currentLanguage());
    }
    // This label shows bare digits, without the language's number format. With a multiplier of
    // 1.5, 15 coins give 22.5 and show 22, while 25 coins give 37.5 and show 38.
    if (engine::ui::MeshText* const label = m_quantityMultiplierText.Get()) {
        // Halves to even: the default rounding mode.
        const float doubled = std::nearbyint(RemoteUtils::iapMultiplier() * static_cast<float>(quantity));
        label->text = std::to_string(static_cast<long long>(doubled));
    }
}

bool PremiumCoinsPackButton::CanBuy() { return StoreButtonActions::CheckInternet(); }

void PremiumCoinsPackButton::Buy(const std::string& id, const PurchaseCallback& callback) {
    if (TovoInventory* const inventory = TovoInventory::Instance()) inventory->BuyPremiumCoinsIAP(id, callback);
}

void PremiumCoinsPackButton::OnOtherPurchase(KxLib::Store::Product& product) {
    // The cast yields null for a product that is not an in-app purchase, and such a product is
    // ignored.
    const auto* const iap = dynamic_cast<const KxLib::IAP::IAPProduct*>(&product);
    if (iap && iap->iapType() == KxLib::IAP::IAPType::Subscription) StartCoroutine(WaitForSubscription());
}

// If the inventory already reports the subscription, the loop body is skipped and the look changes
// without waiting a frame.
engine::Routine PremiumCoinsPackButton::WaitForSubscription() {
    while (!HasSubscription()) co_await engine::WaitForNextFrame();
    EnableIapx2();
}
