#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/native/native_bridge.h"

namespace platform {

// The offline stand-in of the app's local-notification service: it keeps the pending
// notifications by name with the fields they were given (adding or updating a name replaces
// it, removing cancels it) and whether the service is switched on. Nothing is ever shown.
class LocalNotificationsService {
public:
    using Fields = std::vector<NativeArgument>;

    // Handles a call on the service's class; false for a method it does not know.
    bool Answer(const NativeCall& call, NativeResult& answer);

    bool active() const { return m_active; }
    const std::map<std::string, Fields>& pending() const { return m_pending; }

private:
    // The pending names joined with ",".
    std::string List() const;

    bool m_active = false;
    std::map<std::string, Fields> m_pending;
};

}  // namespace platform
