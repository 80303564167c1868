#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service_registry.h"

namespace platform {

// One ping in flight. Main thread only.
class IPing {
public:
    virtual ~IPing() = default;
    // The answer or the failure has come.
    virtual bool isDone() const = 0;
    // The round trip in milliseconds once done; -1 while running or when the ping failed.
    virtual int time() const = 0;
};

// Starts pings, one per call; kept per world in its service registry.
class IPingService {
public:
    virtual ~IPingService() = default;
    virtual std::unique_ptr<IPing> Start(std::string_view address) = 0;
};

class LocalPingService;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::IPingService> {
    using type = platform::LocalPingService;
};
