#pragma once

#include <cstddef>

#include "platform/tracking/tracking_prompt.h"

namespace platform {

// Shows nothing and never answers: counts the requests, so a test can answer in their place.
class LocalTrackingPrompt final : public TrackingPrompt {
public:
    void RequestTrackingAuthorization() override { ++m_requests; }
    std::size_t requests() const { return m_requests; }

private:
    std::size_t m_requests = 0;
};

}  // namespace platform
