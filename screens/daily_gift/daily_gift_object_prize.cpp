/*
 * Finds a prize's display record by scanning the list in order and comparing store ids.
 */
#include "screens/daily_gift/daily_gift_object_prize.h"

namespace ZK::UI {

void DailyGiftObjectPrize::Describe(engine::TypeBuilder<DailyGiftObjectPrize>& type) {
    type.Field("m_tovoPrizes", &DailyGiftObjectPrize::m_tovoPrizes);
}

TovoPrize* DailyGiftObjectPrize::GetPrize(const std::string_view id) const {
    for (const engine::Ref<TovoPrize>& record : m_tovoPrizes) {
        TovoPrize* const prize = record.Get();
        // An empty reference is skipped, so it does not end the search.
        if (prize && prize->storeId() == id) return prize;
    }
    return nullptr;
}

}  // namespace ZK::UI
