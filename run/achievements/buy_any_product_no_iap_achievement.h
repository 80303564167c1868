/*
 * Declares an achievement driven by one purchase event; the base class decides when to listen and
 * calls Listen, which switches the subscription on or off.
 */
#pragma once

#include "foundation/events/tovo_event.h"
#include "run/achievements/achievement.h"
#include "run/rules/subscription.h"

namespace KxLib::Store {
class Product;
}

namespace Tovo::Achievement {

// Buying anything that is neither a real-money product nor a premium bundle.
class BuyAnyProductNoIAPAchievement : public Achievement {
    ENGINE_COMPONENT_NAMED(BuyAnyProductNoIAPAchievement, "Tovo.Achievement.BuyAnyProductNoIAPAchievement")
public:
    static void Describe(engine::TypeBuilder<BuyAnyProductNoIAPAchievement>& type) { type.Base<Achievement>(); }

    void OnProductPurchased(KxLib::Store::Product* product);

private:
    void Listen(bool add) override { m_purchased.Set(add); }

    // The handler is bound to this object, so the base's OnDestroy must run to switch the
    // subscription off.
    Subscription<KxLib::Store::Product*> m_purchased{
        TovoEvent::InventoryEvents::ProductPurchased,
        Callback<KxLib::Store::Product*>::Bind<&BuyAnyProductNoIAPAchievement::OnProductPurchased>(this)};
};

}  // namespace Tovo::Achievement
