/*
 * Adds thirteen component types to the engine's type registry, with one RegisterComponent call for
 * each. The views, controllers and managers of the cross-promotion go in together with the two
 * components that make up its unscaled physics. UnscaledCollision has no entry because it is a
 * plain value passed between those two, not a component. The function holds no state and takes no
 * input, so a new component type here needs only its include and one more call.
 */
#include "services/crosspromotion/register_crosspromotion_types.h"

#include "engine/core/type_registry.h"
#include "services/crosspromotion/acp_view.h"
#include "services/crosspromotion/background_controller.h"
#include "services/crosspromotion/banner_cp_view.h"
#include "services/crosspromotion/bubble_controller.h"
#include "services/crosspromotion/bubble_cp_view.h"
#include "services/crosspromotion/collider_auto_resize_ui.h"
#include "services/crosspromotion/cross_promotion_analytics.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/double_view.h"
#include "services/crosspromotion/interstitial_cp_view.h"
#include "services/crosspromotion/kx_ads_cross_promotion_proxy.h"
#include "services/crosspromotion/unscaled_physics_controller.h"
#include "services/crosspromotion/unscaled_physics_object.h"

void RegisterServicesCrosspromotionTypes() {
    engine::RegisterComponent<DoubleView>();
    engine::RegisterComponent<ACPView>();
    engine::RegisterComponent<BannerCPView>();
    engine::RegisterComponent<InterstitialCPView>();
    engine::RegisterComponent<CrossPromotionManager>();
    engine::RegisterComponent<KxAdsCrossPromotionProxy>();
    engine::RegisterComponent<CrossPromotionAnalytics>();
    engine::RegisterComponent<UnscaledPhysicsObject>();
    engine::RegisterComponent<UnscaledPhysicsController>();
    engine::RegisterComponent<CrossPromotion::ColliderAutoResizeUI>();
    engine::RegisterComponent<BubbleController>();
    engine::RegisterComponent<BackgroundController>();
    engine::RegisterComponent<BubbleCPView>();
}
