#pragma once

#include <functional>

// The ad layer's entry to cross-promotion. The cross-promotion manager installs its
// initialiser; until one is installed the call does nothing. Main thread only.
class KxAdsCrossPromotionProxy {
public:
    KxAdsCrossPromotionProxy() = delete;

    static void InitCrossPromotion();
    // Returns the initialiser installed before.
    static std::function<void()> SetInitializer(std::function<void()> initializer);
};
