/*
 * Looks up the current world's link opener, and implements the local one, which keeps its own copy
 * of each address.
 */
#include "platform/links/local_link_opener.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace platform {

LinkOpener& LinkOpener::Current() { return engine::Services().Get<LinkOpener>(); }

void LocalLinkOpener::OpenURL(const std::string_view url) {
    engine::Log::Info(std::string("Open URL ").append(url));
    m_opened.emplace_back(url);
}

}  // namespace platform
