#include "services/analytics/register_analytics_types.h"

#include "engine/core/type_registry.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/analytics/analytics_fps.h"
#include "services/analytics/kx_analytics.h"
#include "services/analytics/kx_server_standalone.h"

void RegisterServicesAnalyticsTypes() {
    engine::RegisterComponent<AnalyticsEventSender>();
    engine::RegisterComponent<KxAnalytics>();
    engine::RegisterComponent<KxServerStandalone>();
    engine::RegisterComponent<AnalyticsFPS>();
}
