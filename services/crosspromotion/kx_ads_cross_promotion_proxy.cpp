#include "services/crosspromotion/kx_ads_cross_promotion_proxy.h"

#include <utility>

namespace {
std::function<void()>& Initializer() {
    static std::function<void()> initializer;
    return initializer;
}
}  // namespace

void KxAdsCrossPromotionProxy::InitCrossPromotion() {
    if (const std::function<void()>& initializer = Initializer()) initializer();
}

std::function<void()> KxAdsCrossPromotionProxy::SetInitializer(std::function<void()> initializer) {
    return std::exchange(Initializer(), std::move(initializer));
}
