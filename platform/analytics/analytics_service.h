#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/core/service_registry.h"
#include "platform/analytics/analytics_parameter.h"
#include "platform/remote_config/remote_config_service.h"

namespace platform {

// The hosted analytics service: events with typed parameters, user properties and the
// collection switch. The dependency check calls `done` once, on a thread of the service's
// choosing. Main thread only otherwise.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view property) = 0;

    // The service the current world talks to: the one installed in its service registry, else
    // the world's own recording stand-in. Main thread only.
    static AnalyticsService& Current();
};

class RecordingAnalyticsService;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::AnalyticsService> {
    using type = platform::RecordingAnalyticsService;
};
