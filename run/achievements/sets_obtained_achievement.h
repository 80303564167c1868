/*
 * Declares an achievement driven by product stock changes, whose subscription is switched on and
 * off through the Listen override.
 */
#pragma once

#include <vector>

#include "foundation/keys/character_customization_set.h"
#include "foundation/events/tovo_event.h"
#include "run/achievements/achievement.h"
#include "run/rules/subscription.h"

namespace KxLib::Store {
class Product;
}

namespace Tovo::Achievement {

// Completing every outfit set of `m_sets`.
class SetsObtainedAchievement : public Achievement {
    ENGINE_COMPONENT_NAMED(SetsObtainedAchievement, "Tovo.Achievement.SetsObtainedAchievement")
public:
    static void Describe(engine::TypeBuilder<SetsObtainedAchievement>& type);

    void OnProductStockChanged(KxLib::Store::Product* product);

private:
    void Listen(bool add) override { m_stockChanged.Set(add); }

    // Described to the type system under this same name in Describe; the handler only reads it.
    std::vector<CharacterCustomizationSet> m_sets;

    // Bound to this very object; Set in Listen decides whether stock changes reach the handler.
    Subscription<KxLib::Store::Product*> m_stockChanged{
        TovoEvent::InventoryEvents::ProductStockChanged,
        Callback<KxLib::Store::Product*>::Bind<&SetsObtainedAchievement::OnProductStockChanged>(this)};
};

}  // namespace Tovo::Achievement
