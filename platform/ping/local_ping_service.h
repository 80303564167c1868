#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ping/ping_service.h"

namespace platform {

// The desktop's ping: a raw ICMP echo needs privileges a game does not have, so the address a
// caller asks for is replaced by the configured target (127.0.0.1 unless set), and the "ping"
// is a datagram route to it (a UDP socket's connect, which sends nothing): done at once, with
// the time it took, or -1 when no route exists or the target is not an IPv4 address.
class LocalPingService final : public IPingService {
public:
    static constexpr std::string_view kDefaultTarget = "127.0.0.1";

    std::unique_ptr<IPing> Start(std::string_view address) override;

    const std::string& target() const { return m_target; }
    void SetTarget(std::string target) { m_target = std::move(target); }

private:
    std::string m_target{kDefaultTarget};
};

}  // namespace platform
