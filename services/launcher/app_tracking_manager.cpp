/*
 * Passes the tracking question to the platform and spreads its answer to the registered listeners.
 * The answer arrives separately, through the method that Describe registers by name, so the
 * request itself returns no result.
 */
#include "services/launcher/app_tracking_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/native/device_platform.h"
#include "platform/tracking/tracking_prompt.h"
#include "services/launcher/launcher_texts.h"

// Keeps the bare pointer and does not check for duplicates: a listener must be removed before it
// is destroyed, once for each time it was added.
void AppTrackingManager::AddListener(IAppTackingTransparencyListener* const listener) {
    ATTListeners.push_back(listener);
}

void AppTrackingManager::RemoveListener(const IAppTackingTransparencyListener* const listener) {
    const auto found = std::ranges::find(ATTListeners, listener);
    if (found != ATTListeners.end()) ATTListeners.erase(found);
}

void AppTrackingManager::RequestAppTrackingTransparency() {
    if (platform::DevicePlatform::Current().platform() != platform::RuntimePlatform::IPhonePlayer) return;
    platform::TrackingPrompt::Current().RequestTrackingAuthorization();
}

void AppTrackingManager::onAppTrackingTransparencyRequestComplete(const std::string& data) {
    engine::Log::Info(LauncherTexts::kAppTracking);
    const bool status = data == LauncherTexts::kTrackingAccepted;
    // A listener may unregister (itself or another) while it is told: a removed one is skipped.
    const std::vector<IAppTackingTransparencyListener*> listeners = ATTListeners;
    for (IAppTackingTransparencyListener* const listener : listeners) {
        // Looks in the live list, while the loop walks the copy; a listener added during the loop
        // waits for the next answer.
        if (std::ranges::find(ATTListeners, listener) == ATTListeners.end()) continue;
        listener->onAppTrackingTransparencyRequestComplete(status);
    }
}
