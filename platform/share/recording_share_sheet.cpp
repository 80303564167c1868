/*
 * Resolves the current world's share sheet and implements the recording one, which logs a
 * request's type and text, then keeps a full copy.
 */
#include "platform/share/recording_share_sheet.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace platform {

ShareSheet& ShareSheet::Current() { return engine::Services().Get<ShareSheet>(); }

void RecordingShareSheet::Share(const ShareRequest& request) {
    engine::Log::Info(std::string("Share ").append(request.mimeType).append(": ").append(request.text));
    m_shared.push_back(request);
}

}  // namespace platform
