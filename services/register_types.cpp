/*
 * Gathers the component registrations of the services module behind a single call. Classes without
 * a registration function of their own are registered directly, and the other areas add theirs
 * through a function per area, so a new component belongs in its area's function if there is one.
 */
#include "services/register_types.h"

#include "engine/core/type_registry.h"
#include "services/ads/register_ads_types.h"
#include "services/analytics/kx_server_standalone.h"
#include "services/analytics/register_analytics_types.h"
#include "services/consent/register_consent_types.h"
#include "services/crosspromotion/register_crosspromotion_types.h"
#include "services/firebase/register_firebase_types.h"
#include "services/launcher/app_tracking_manager.h"
#include "services/launcher/game_launcher.h"
#include "services/log/log_manager.h"
#include "services/native/register_native_types.h"
#include "services/notifications/notification_scheduler.h"
#include "services/notifications/notifications_adapter.h"
#include "services/push/register_push_types.h"
#include "services/remote_config/firebase_remote_config_manager.h"
#include "services/remote_config/kx_remote_config.h"
#include "services/social/register_social_types.h"

void RegisterServicesTypes() {
    engine::RegisterComponent<LogManager>();
    engine::RegisterComponent<KxRemoteConfig>();
    // Each function of this form registers the components of one area.
    RegisterServicesAdsTypes();
    RegisterServicesAnalyticsTypes();
    engine::RegisterComponent<FirebaseRemoteConfigManager>();
    RegisterServicesFirebaseTypes();
    RegisterServicesSocialTypes();
    RegisterServicesConsentTypes();
    engine::RegisterComponent<AppTrackingManager>();
    engine::RegisterComponent<GameLauncher>();
    engine::RegisterComponent<NotificationsAdapter>();
    engine::RegisterComponent<NotificationScheduler>();
    // Covers PushManager, PushUtils and OneTimeOfferPackManager, so they must not be listed here
    // again.
    RegisterServicesPushTypes();
    RegisterServicesCrosspromotionTypes();
    RegisterServicesNativeTypes();
}
