#pragma once

#include <string>

#include "engine/core/service_registry.h"

namespace platform {

// What the share sheet is asked to share: a text, optionally a file and a link, with the sheet's
// subject, the content's MIME type and, when `chooser` is set, an app chooser with its title.
struct ShareRequest {
    std::string text;
    std::string filePath;
    std::string url;
    std::string subject;
    std::string mimeType;
    bool chooser = false;
    std::string chooserTitle;

    friend bool operator==(const ShareRequest&, const ShareRequest&) = default;
};

// The platform's share facility: hands content to the apps that can share it. Main thread only.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const ShareRequest& request) = 0;

    // The installed sheet of the current world, else the world's own recording stand-in.
    static ShareSheet& Current();
};

class RecordingShareSheet;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::ShareSheet> {
    using type = platform::RecordingShareSheet;
};
