/*
 * Looks up the crash reporter through the registry that engine::Services() returns.
 */
#include "platform/crash/crash_reporter.h"

#include "engine/core/world.h"
#include "platform/crash/recording_crash_reporter.h"

namespace platform {

CrashReporter& CrashReporter::Current() { return engine::Services().Get<CrashReporter>(); }

}  // namespace platform
