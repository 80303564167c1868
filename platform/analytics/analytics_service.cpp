/*
 * Looks up the analytics service through the service registry that engine::Services() returns.
 */
#include "platform/analytics/analytics_service.h"

#include "engine/core/world.h"
#include "platform/analytics/recording_analytics_service.h"

namespace platform {

AnalyticsService& AnalyticsService::Current() { return engine::Services().Get<AnalyticsService>(); }

}  // namespace platform
