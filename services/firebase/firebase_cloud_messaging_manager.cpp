/*
 * Carries push notifications from the service's thread to the game's main thread. Initialize
 * subscribes two callbacks, each of which posts a task to the world's queue; the task calls
 * OnTknReceived or OnMsgReceived, which raise the matching event. OnDestroy ends both
 * subscriptions.
 */
#include "services/firebase/firebase_cloud_messaging_manager.h"

#include "engine/core/world.h"

void FirebaseCloudMessagingManager::Initialize() {
    // A token subscription of 0 means not subscribed yet; without this check a second call would
    // deliver each notification twice.
    if (m_tokenSubscription != 0) return;
    // The service may notify on any thread: a notification reaches the handlers through the
    // main-thread queue, and not at all once the manager is gone.
    platform::CloudMessagingService& service = platform::CloudMessagingService::Default();
    engine::MainThreadQueue* const queue = &gameObject().world().mainThreadQueue();
    const engine::Ref<FirebaseCloudMessagingManager> self(this);
    m_tokenSubscription = service.AddTokenReceived(
        [queue, self](const platform::CloudMessagingService& sender, const std::string& token) {
            // Token and message are captured by value because the task runs after the service's
            // callback has returned.
            queue->Post([self, &sender, token] {
                // Tasks already queued can outlive the manager, so the reference is resolved only
                // here, on the main thread.
                if (FirebaseCloudMessagingManager* manager = self.Get()) manager->OnTknReceived(sender, token);
            });
        });
    m_messageSubscription = service.AddMessageReceived(
        [queue, self](const platform::CloudMessagingService& sender, const platform::CloudMessage& e) {
            queue->Post([self, &sender, e] {
                if (FirebaseCloudMessagingManager* manager = self.Get()) manager->OnMsgReceived(sender, e);
            });
        });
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
    // The token id stands for both subscriptions, since Initialize makes them together.
    if (m_tokenSubscription != 0) {
        platform::CloudMessagingService& service = platform::CloudMessagingService::Default();
        service.RemoveTokenReceived(m_tokenSubscription);
        service.RemoveMessageReceived(m_messageSubscription);
    }
    Singleton<FirebaseCloudMessagingManager>::OnDestroy();
}
