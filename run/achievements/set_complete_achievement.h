#pragma once

#include "foundation/keys/character_customization_set.h"
#include "foundation/events/tovo_event.h"
#include "run/achievements/achievement.h"
#include "run/rules/subscription.h"

namespace KxLib::Store {
class Product;
}

namespace Tovo::Achievement {

// Completing the outfit set `m_setChecked`. It never stops watching: every later stock change
// of a part of that set repeats the report and the broadcast.
class SetCompleteAchievement : public Achievement {
    ENGINE_COMPONENT_NAMED(SetCompleteAchievement, "Tovo.Achievement.SetCompleteAchievement")
public:
    static void Describe(engine::TypeBuilder<SetCompleteAchievement>& type);

    void OnProductStockChanged(KxLib::Store::Product* product);

private:
    void Listen(bool add) override { m_stockChanged.Set(add); }

    CharacterCustomizationSet m_setChecked = CharacterCustomizationSet::None;

    Subscription<KxLib::Store::Product*> m_stockChanged{
        TovoEvent::InventoryEvents::ProductStockChanged,
        Callback<KxLib::Store::Product*>::Bind<&SetCompleteAchievement::OnProductStockChanged>(this)};
};

}  // namespace Tovo::Achievement
