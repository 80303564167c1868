#include "services/register_types.h"

#include "engine/core/type_registry.h"
#include "services/ads/ad_network_ids.h"
#include "services/ads/kx_ads.h"
#include "services/ads/sayollo_config.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/analytics/analytics_fps.h"
#include "services/analytics/kx_analytics.h"
#include "services/analytics/kx_server_standalone.h"
#include "services/consent/gui_ccpa.h"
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
#include "services/consent/gui_gdpr.h"
#include "services/consent/privacy_manager.h"
#include "services/firebase/firebase_cloud_messaging_manager.h"
#include "services/firebase/firebase_crashlytics_manager.h"
#include "services/firebase/firebase_manager.h"
#include "services/launcher/app_tracking_manager.h"
#include "services/launcher/game_launcher.h"
#include "services/log/log_manager.h"
#include "services/native/kx_language_native.h"
#include "services/native/kx_native_feedback.h"
#include "services/native/kx_native_language_bridge.h"
#include "services/native/kx_native_prompt_service.h"
#include "services/native/kx_native_share.h"
#include "services/native/kx_push_notification_service.h"
#include "services/native/kx_social_utils.h"
#include "services/native/native_message_receiver.h"
#include "services/notifications/notification_scheduler.h"
#include "services/notifications/notifications_adapter.h"
#include "services/push/push_manager.h"
#include "services/push/push_utils.h"
#include "services/remote_config/firebase_remote_config_manager.h"
#include "services/remote_config/kx_remote_config.h"
#include "services/social/gpgs_authentication.h"
#include "services/social/social_manager.h"
#include "services/social/tovo_facebook_manager.h"

void RegisterServicesTypes() {
    engine::RegisterComponent<LogManager>();
    engine::RegisterComponent<KxRemoteConfig>();
    engine::RegisterComponent<KxLib::KxAds>();
    engine::RegisterComponent<AnalyticsEventSender>();
    engine::RegisterComponent<KxAnalytics>();
    engine::RegisterComponent<KxServerStandalone>();
    engine::RegisterComponent<AnalyticsFPS>();
    engine::RegisterComponent<FirebaseRemoteConfigManager>();
    engine::RegisterComponent<FirebaseCloudMessagingManager>();
    engine::RegisterComponent<FirebaseCrashlyticsManager>();
    engine::RegisterComponent<ZK::Facebook::TovoFacebookManager>();
    engine::RegisterComponent<PrivacyManager>();
    engine::RegisterComponent<GuiCCPA>();
    engine::RegisterComponent<GuiGDPR>();
    engine::RegisterComponent<FirebaseManager>();
    engine::RegisterComponent<AppTrackingManager>();
    engine::RegisterComponent<GameLauncher>();
    engine::RegisterComponent<NotificationsAdapter>();
    engine::RegisterComponent<NotificationScheduler>();
    engine::RegisterComponent<PushManager>();
    engine::RegisterComponent<PushUtils>();
    engine::RegisterComponent<OneTimeOfferPackManager>();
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
    engine::RegisterComponent<ZK::GPGS::SocialManager>();
    engine::RegisterComponent<ZK::GPGS::GPGSAuthentication>();
    engine::RegisterComponent<ZK::GPGS::InstantiateICloud>();
    engine::RegisterComponent<KxNativeLanguageBridge>();
    engine::RegisterComponent<KxNativeShare>();
    engine::RegisterComponent<KxNativeFeedback>();
    engine::RegisterComponent<KxLanguageNative>();
    engine::RegisterComponent<KxNativePromptService>();
    engine::RegisterComponent<KxSocialUtils>();
    engine::RegisterComponent<KxPushNotificationService>();
    engine::RegisterComponent<NativeMessageReceiver>();
    engine::RegisterComponent<KxLib::Ads::AdNetworkIds>();
    engine::RegisterComponent<SayolloConfig>();
}
