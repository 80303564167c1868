/*
 * Tracks subscriptions and hands out or takes back what they grant. The subscribed flag is loaded
 * from or stored in the player prefs, and a separate check compares it with isGivePrice, which
 * remembers whether the benefits are currently applied. That check switches benefits on, gives the
 * daily products, or restores the earlier product states, then saves. Load the flags before
 * running the check, or it will act on stale ones.
 */
#include <string>

#include "economy/inventory/inventory_texts.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/inventory/user_properties.h"
#include "engine/time/clock.h"
#include "foundation/prefs/date_time_utils.h"
#include "foundation/prefs/file_player_prefs.h"

namespace ZK::Store {

namespace {

using KxLib::IAP::IAPProduct;
using ProductIapState = TovoSubscriptionProduct::ExtraData::ProductIapState;

std::string ActiveKey(const std::string_view productId) {
    return std::string(InventoryTexts::kSubscriptionActivePrefix).append(productId);
}

}  // namespace

void TovoInventory::LoadSubscriptionStates() {
    for (TovoSubscriptionProduct* const subscription : m_SubcriptionProducts) {
        // A subscription with no stored flag starts as not subscribed.
        subscription->SetSubscribed(FilePlayerPrefs::GetBool(ActiveKey(subscription->id()), false));
    }
}

// Records the state only; products change hands at the next CheckStateVIPRunnerSubscription.
void TovoInventory::SetSubscriptionActive(const std::string_view productId, const bool active) {
    auto* const subscription = FindProductIAP<TovoSubscriptionProduct>(productId);
    if (!subscription) return;
    subscription->SetSubscribed(active);
    FilePlayerPrefs::SetBool(ActiveKey(productId), active);
}

void TovoInventory::CheckVIPRunnerSubscription() {
    for (TovoSubscriptionProduct* const subscription : m_SubcriptionProducts) {
        CheckStateVIPRunnerSubscription(subscription->id());
    }
}

void TovoInventory::CheckStateVIPRunnerSubscription(const std::string_view productId) {
    auto* const subscription = FindProductIAP<TovoSubscriptionProduct>(productId);
    if (!subscription) return;
    const bool active = subscription->isSubscribed();
    // Neither active nor switched on: nothing changes, and start-up saves nothing.
    if (!active && !subscription->extraData().isGivePrice) return;
    // isGivePrice limits the switch-on to once per subscription period. A second run would record
    // the permanent state as the earlier one, and the real earlier state would be lost.
    if (active && !subscription->extraData().isGivePrice) SwitchOnSubscription(*subscription);
    if (active) GiveDailyProducts(*subscription);
    if (!active) SwitchOffSubscription(*subscription);
    Save();
}

// Each iapIds product becomes owned for good while the subscription lasts; its earlier state
// is kept to be put back.
void TovoInventory::SwitchOnSubscription(TovoSubscriptionProduct& subscription) {
    TovoSubscriptionProduct::ExtraData& extra = subscription.extraData();
    for (const std::string& id : subscription.iapIds()) {
        IAPProduct* const product = FindProductIAP(id);
        if (!product) continue;
        // The stock and activation time must be recorded before the two setters below overwrite
        // them.
        extra.lastProductIapState.push_back({product->id(), product->stock(), product->activationTime()});
        product->SetStock(1.0F);
        product->SetActivationTime(IAPProduct::kPermanent);
    }
    extra.isGivePrice = true;
    ChangeSubscriptionUS(true);
}

// One give per whole UTC day since the last one; the rest of a day waits for the next check.
void TovoInventory::GiveDailyProducts(TovoSubscriptionProduct& subscription) {
    TovoSubscriptionProduct::ExtraData& extra = subscription.extraData();
    const std::int64_t now = DateTimeUtils::Now();
    // Nothing is given when the clock stands at or before the last give, for instance after it was
    // set back.
    if (now <= extra.lastGiveTicks) return;
    std::int64_t count = 1;
    // Zero stands for no give so far: the first check gives one lot at once and starts counting
    // from now.
    if (extra.lastGiveTicks == 0) {
        extra.lastGiveTicks = now;
    } else {
        // Moves the mark by whole days instead of to now, so part days are not lost. With the last
        // give at day 10 and now at day 12.5, count is 2, the mark becomes day 12, and the next
        // give is due at day 13.
        count = (now - extra.lastGiveTicks) / engine::Clock::kTicksPerDay;
        extra.lastGiveTicks += count * engine::Clock::kTicksPerDay;
    }
    for (const std::string& id : subscription.productIdsDaily()) {
        if (KxLib::Store::Product* const product = FindProduct(id)) {
            GiveProduct(product, static_cast<float>(count), false, {});
        }
    }
    subscription.SetDailyProductsGiven(static_cast<int>(count));
}

void TovoInventory::SwitchOffSubscription(TovoSubscriptionProduct& subscription) {
    TovoSubscriptionProduct::ExtraData& extra = subscription.extraData();
    for (const ProductIapState& state : extra.lastProductIapState) {
        IAPProduct* const product = FindProductIAP(state.id);
        // A product no longer in the inventory is passed over, and its recorded state is dropped
        // with the rest.
        if (!product) continue;
        product->SetStock(state.stock);
        product->SetActivationTime(state.activationTime);
    }
    // Cleared so that a later subscription records the states of its own time instead of adding to
    // old ones.
    extra.lastProductIapState.clear();
    extra.isGivePrice = false;
    ChangeSubscriptionUS(false);
}

void TovoInventory::ChangeSubscriptionUS(const bool state) {
    const std::string_view key = InventoryTexts::kSubscriptionProperty;
    // Reports only a change. Without a stored value the key check fails, so the first call reports
    // even when the state is false.
    if (FilePlayerPrefs::HasKey(key) && FilePlayerPrefs::GetBool(key, !state) == state) return;
    UserProperties::Set(InventoryTexts::kSubscriptionsUserProperty,
                        state ? InventoryTexts::kSubscribed : InventoryTexts::kUnsubscribed);
    FilePlayerPrefs::SetBool(key, state);
    // Written out at once, so that a restart does not report the same state again.
    FilePlayerPrefs::Save();
}

TovoSubscriptionProduct* TovoInventory::GetCurrenctVIPRunnerSubscripted() const {
    for (TovoSubscriptionProduct* const subscription : m_SubcriptionProducts) {
        // With several active subscriptions, the first in list order is returned.
        if (subscription->isSubscribed()) return subscription;
    }
    return nullptr;
}

bool TovoInventory::CheckForSubscriptionActive(const std::string_view productId) const {
    const auto* const subscription = FindProductIAP<TovoSubscriptionProduct>(productId);
    return subscription && subscription->isSubscribed();
}

bool TovoInventory::WasVIPRunner() const {
    for (const TovoSubscriptionProduct* const subscription : m_SubcriptionProducts) {
        // Goes by stock and not by the subscribed flag, so a subscription that is no longer active
        // still counts while its stock is above 0.
        if (subscription->stock() > 0.0F) return true;
    }
    return false;
}

}  // namespace ZK::Store
