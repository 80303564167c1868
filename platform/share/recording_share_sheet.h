#pragma once

#include <vector>

#include "platform/share/share_sheet.h"

namespace platform {

// Shares nothing: logs and records each request, in order.
class RecordingShareSheet final : public ShareSheet {
public:
    void Share(const ShareRequest& request) override;
    const std::vector<ShareRequest>& shared() const { return m_shared; }

private:
    std::vector<ShareRequest> m_shared;
};

}  // namespace platform
