#pragma once

#include <string_view>

#include "engine/core/service_registry.h"

namespace platform {

// The web page hosting a browser build: runs scripts of the page's own language in it. Main
// thread only.
class HostPage {
public:
    virtual ~HostPage() = default;
    virtual void RunScript(std::string_view script) = 0;

    // The installed page of the current world, else the world's own recording stand-in.
    static HostPage& Current();
};

class RecordingHostPage;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::HostPage> {
    using type = platform::RecordingHostPage;
};
