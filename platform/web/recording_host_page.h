#pragma once

#include <string>
#include <vector>

#include "platform/web/host_page.h"

namespace platform {

// No page to run in: records each script asked for, in order.
class RecordingHostPage final : public HostPage {
public:
    void RunScript(std::string_view script) override { m_scripts.emplace_back(script); }
    const std::vector<std::string>& scripts() const { return m_scripts; }

private:
    std::vector<std::string> m_scripts;
};

}  // namespace platform
