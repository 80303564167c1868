/*
 * Finishes on the first qualifying purchase: it requests full progress, stops listening and
 * broadcasts the unlock at once, without waiting for the service to answer the report.
 */
#include "run/achievements/buy_any_product_no_iap_achievement.h"

#include "economy/products/tovo_iap_product.h"
#include "economy/products/tovo_premium_product.h"

namespace Tovo::Achievement {

void BuyAnyProductNoIAPAchievement::OnProductPurchased(KxLib::Store::Product* const product) {
    if (dynamic_cast<const ZK::Store::TovoIAPProduct*>(product) ||
        dynamic_cast<const ZK::Store::TovoPremiumProduct*>(product)) {
        return;
    }
    ReportProgress(kFullProgress, {});
    RemoveListeners();
    BroadcastUnlock();
}

}  // namespace Tovo::Achievement
