#pragma once

#include "engine/core/game_object.h"
#include "services/util/callback_event.h"

namespace KxLib::CrossPromotion {

// The kinds of cross-promotion view (not the ad layer's ad types).
enum class AdType { Banner = 0, Bubble = 1, Interstitial = 2, LoadScreen = 3 };

}  // namespace KxLib::CrossPromotion

// What the screens use of the cross-promotion manager: it makes the promotion views, keeps the
// current one and raises onInfoPanelShowed with the panel when a view opens its info panel. It
// is installed in the world's services; without one no view is ever made. Main thread only.
class CrossPromotionManager {
public:
    virtual ~CrossPromotionManager() = default;

    // The installed manager of the current world, or null.
    static CrossPromotionManager* Instance();

    // The view of the manager's own choice, or of that type; null when none can be made.
    virtual engine::GameObject* InstantiateAd() = 0;
    virtual engine::GameObject* InstantiateAd(KxLib::CrossPromotion::AdType type) = 0;
    virtual void DestroyAd() = 0;
    // A view other than a banner is up.
    virtual bool ExistAdsShown() const = 0;
    // Closes that view, as the back key does.
    virtual void CloseAdShown() = 0;

    CallbackEvent<engine::GameObject*> onInfoPanelShowed;
};
