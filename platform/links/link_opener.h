#pragma once

#include <string_view>

#include "engine/core/service_registry.h"

namespace platform {

// Opens an address in the platform's browser. Main thread only.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void OpenURL(std::string_view url) = 0;

    // The installed opener of the current world, else the world's own local stand-in.
    static LinkOpener& Current();
};

class LocalLinkOpener;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::LinkOpener> {
    using type = platform::LocalLinkOpener;
};
