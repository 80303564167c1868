#pragma once

// What the cross-promotion manager does when the ad layer is ready; it installs itself in the
// world's services.
class ICrossPromotionInitializer {
public:
    virtual void InitCrossPromotion() = 0;

protected:
    ~ICrossPromotionInitializer() = default;
};

// The ad layer's entry to cross-promotion: the installed initialiser runs; with none installed
// the call does nothing. Main thread only.
class KxAdsCrossPromotionProxy {
public:
    KxAdsCrossPromotionProxy() = delete;

    static void InitCrossPromotion();
};
