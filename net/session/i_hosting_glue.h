#pragma once

#include <string_view>

#include "platform/hosting/hosting_service.h"

// What a host session asks of the hosting service around a dedicated server: whether a
// player session may join, the creation policy of new player sessions, and the server log.
class IHostingGlue {
public:
    virtual ~IHostingGlue() = default;

    virtual platform::HostingOutcome AcceptPlayerSession(std::string_view playerSessionId) = 0;
    virtual void UpdatePlayerSessionCreationPolicy(platform::PlayerSessionCreationPolicy policy) = 0;
    virtual void WriteLog(std::string_view message) = 0;
};
