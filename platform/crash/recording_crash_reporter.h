#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/crash/crash_reporter.h"

namespace platform {

// The offline crash reporter: keeps every report in order for tests and logs a line for each.
class RecordingCrashReporter final : public CrashReporter {
public:
    struct Report {
        std::string errorType;
        std::string message;
        bool fatal = false;

        bool operator==(const Report&) const = default;
    };

    void RecordNonFatal(std::string_view errorType, std::string_view message) override;

    const std::vector<Report>& reports() const { return m_reports; }

private:
    std::vector<Report> m_reports;
};

}  // namespace platform
