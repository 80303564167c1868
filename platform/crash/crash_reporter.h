#pragma once

#include <string_view>

#include "engine/core/service_registry.h"

namespace platform {

// The hosted crash-reporting service: errors the game caught are sent as non-fatal reports.
// Main thread only.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    // A caught error: its type name and message.
    virtual void RecordNonFatal(std::string_view errorType, std::string_view message) = 0;

    // The service the current world talks to: the one installed in its service registry, else
    // the world's own recording stand-in.
    static CrashReporter& Current();
};

class RecordingCrashReporter;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::CrashReporter> {
    using type = platform::RecordingCrashReporter;
};
