#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/multiplayer_consumable_type.h"

class AnalyticsEventSender;
namespace UI {
class GUIBase;
}  // namespace UI
namespace KxLib::Store {
class Currency;
class Product;
}  // namespace KxLib::Store
namespace ZK::Store {
class TovoConsumableProduct;
}  // namespace ZK::Store

// Turns the game's events into analytics reports through the sender, which does all the
// gating: screen changes, purchases, gifts, spent consumables, notifications, daily gifts and
// race disconnections; the back key becomes a back-button report. It must start after the
// sender exists. Main thread only.
class AnalyticsListener : public engine::Component {
    ENGINE_COMPONENT(AnalyticsListener)

public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::string& lastNotificationID() const { return LastNotificationID; }

private:
    void Subscribe(bool subscribe);

    void OnFocusUI(UI::GUIBase* const& screen);
    void OnIapTryBuyProduct(KxLib::Store::Product* const& product);
    void OnProductPurchased(KxLib::Store::Product* const& product);
    void OnProductGifted(KxLib::Store::Product* const& product, const float& quantity);
    void OnCurrencyGifted(KxLib::Store::Currency* const& currency, const float& quantity);
    void OnConsumableUsed(ZK::Store::TovoConsumableProduct* const& consumable);
    void OnMultiplayerConsumableUsed(const MultiplayerConsumableType& type);
    void OnAccessByNotification(const std::string& notificationId);
    void OnDailyGiftClaimed(const int& day);
    void OnPlayerDisconnected(const std::string& error);

    engine::Ref<AnalyticsEventSender> m_sender;
    std::string LastNotificationID;
};
