#pragma once

#include <string>
#include <vector>

#include "platform/links/link_opener.h"

namespace platform {

// Opens nothing: logs and records each address, in order.
class LocalLinkOpener final : public LinkOpener {
public:
    void OpenURL(std::string_view url) override;
    const std::vector<std::string>& opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

}  // namespace platform
