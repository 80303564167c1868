/*
 * Gives a creation policy its text form; anything but ACCEPT_ALL becomes DENY_ALL.
 */
#include "platform/hosting/hosting_service.h"

namespace platform {

std::string_view PlayerSessionCreationPolicyName(const PlayerSessionCreationPolicy policy) {
    return policy == PlayerSessionCreationPolicy::ACCEPT_ALL ? "ACCEPT_ALL" : "DENY_ALL";
}

}  // namespace platform
