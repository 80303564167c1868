#include "services/crosspromotion/kx_ads_cross_promotion_proxy.h"

#include "engine/core/world.h"

void KxAdsCrossPromotionProxy::InitCrossPromotion() {
    if (ICrossPromotionInitializer* const initializer = engine::Services().Find<ICrossPromotionInitializer>()) {
        initializer->InitCrossPromotion();
    }
}
