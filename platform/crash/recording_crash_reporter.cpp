/*
 * Stores each caught error as a report marked not fatal, copying both texts, then logs the same
 * pair as a warning.
 */
#include "platform/crash/recording_crash_reporter.h"

#include "engine/core/format_text.h"
#include "engine/core/log.h"

namespace platform {

void RecordingCrashReporter::RecordNonFatal(const std::string_view errorType, const std::string_view message) {
    m_reports.push_back({std::string(errorType), std::string(message), false});
    engine::Log::Warning(engine::FormatText("Crash report (non-fatal) {0}: {1}", {errorType, message}));
}

}  // namespace platform
