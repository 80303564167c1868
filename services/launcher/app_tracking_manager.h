#pragma once

#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "foundation/util/singleton.h"
#include "services/launcher/i_app_tacking_transparency_listener.h"

// The app-tracking permission: asks the platform on iOS (elsewhere the request does nothing)
// and tells its listeners, in registration order, when the platform answers with a text
// message. Main thread only.
class AppTrackingManager : public Singleton<AppTrackingManager> {
    ENGINE_COMPONENT(AppTrackingManager)

public:
    void AddListener(IAppTackingTransparencyListener* listener);
    // Removes the first entry that is `listener`; nothing when it is absent.
    void RemoveListener(const IAppTackingTransparencyListener* listener);
    void RequestAppTrackingTransparency();
    bool IsAppTrackingTransparencyAccepted() const { return true; }
    // The platform's answer: every listener is told true for exactly "true", else false.
    void onAppTrackingTransparencyRequestComplete(const std::string& data);

    const std::vector<IAppTackingTransparencyListener*>& listeners() const { return ATTListeners; }

    static void Describe(engine::TypeBuilder<AppTrackingManager>& type) {
        type.Method("onAppTrackingTransparencyRequestComplete", &AppTrackingManager::onAppTrackingTransparencyRequestComplete);
    }

private:
    std::vector<IAppTackingTransparencyListener*> ATTListeners;
};
