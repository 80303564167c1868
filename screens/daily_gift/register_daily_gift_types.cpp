/*
 * Registers the two prize components first and the popup that holds references to both last, all
 * through one plain function.
 */
#include "screens/daily_gift/register_daily_gift_types.h"

#include "engine/core/type_registry.h"
#include "screens/daily_gift/daily_gift_object_prize.h"
#include "screens/daily_gift/daily_gift_prize.h"
#include "screens/daily_gift/gui_daily_gift.h"

void RegisterScreensDailyGiftTypes() {
    engine::RegisterComponent<ZK::UI::DailyGiftPrize>();
    engine::RegisterComponent<ZK::UI::DailyGiftObjectPrize>();
    engine::RegisterComponent<ZK::UI::GUIDailyGift>();
}
