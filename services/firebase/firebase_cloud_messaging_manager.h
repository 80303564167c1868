#pragma once

#include <string>

#include "foundation/util/singleton.h"
#include "platform/remote_config/cloud_messaging_service.h"
#include "services/util/callback_event.h"

// Relays the push-messaging service's notifications (a new registration token, a received
// message) to the game's handlers on the main thread, from Initialize on; a notification nobody
// handles is dropped.
// The token is handed on, never logged.
class FirebaseCloudMessagingManager : public Singleton<FirebaseCloudMessagingManager> {
    ENGINE_COMPONENT(FirebaseCloudMessagingManager)

public:
    CallbackEvent<std::string> OnTokenReceived;
    CallbackEvent<platform::CloudMessage> OnMessageReceived;

    // Subscribes to the service; later calls change nothing.
    void Initialize();
    void OnTknReceived(const platform::CloudMessagingService& sender, const std::string& token);
    void OnMsgReceived(const platform::CloudMessagingService& sender, const platform::CloudMessage& e);

    void OnDestroy() override;

private:
    int m_tokenSubscription = 0;
    int m_messageSubscription = 0;
};
