#include "services/firebase/firebase_cloud_messaging_manager.h"

void FirebaseCloudMessagingManager::Initialize() {
    if (m_tokenSubscription != 0) return;
    platform::CloudMessagingService& service = platform::CloudMessagingService::Default();
    m_tokenSubscription = service.AddTokenReceived(
        [this](const platform::CloudMessagingService& sender, const std::string& token) { OnTknReceived(sender, token); });
    m_messageSubscription = service.AddMessageReceived(
        [this](const platform::CloudMessagingService& sender, const platform::CloudMessage& e) { OnMsgReceived(sender, e); });
}

void FirebaseCloudMessagingManager::OnTknReceived(const platform::CloudMessagingService& /*sender*/,
                                                  const std::string& token) {
    OnTokenReceived.Raise(token);
}

void FirebaseCloudMessagingManager::OnMsgReceived(const platform::CloudMessagingService& /*sender*/,
                                                  const platform::CloudMessage& e) {
    OnMessageReceived.Raise(e);
}

void FirebaseCloudMessagingManager::OnDestroy() {
    if (m_tokenSubscription != 0) {
        platform::CloudMessagingService& service = platform::CloudMessagingService::Default();
        service.RemoveTokenReceived(m_tokenSubscription);
        service.RemoveMessageReceived(m_messageSubscription);
    }
    Singleton<FirebaseCloudMessagingManager>::OnDestroy();
}
