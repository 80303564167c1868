#include "services/native/kx_push_notification_service.h"

#include "engine/core/scene_service.h"
#include "services/native/native_bridge_texts.h"

namespace T = NativeBridgeTexts;

KxPushNotificationService* KxPushNotificationService::instance() {
    return engine::SceneService<KxPushNotificationService>::Find();
}

void KxPushNotificationService::SetGameNotification(const std::string_view title, const std::string_view description,
                                                    const std::int32_t time, const std::int32_t priority,
                                                    const std::int32_t repeats, const std::string_view iconName) {
    m_ads.Get().CallStatic(T::kAddGameNotification, {std::string(title), std::string(description), time, priority,
                                                      repeats, std::string(iconName)});
}

void KxPushNotificationService::SetGameNotification(const std::string_view title, const std::string_view description,
                                                    const std::int32_t time, const std::int32_t priority) {
    SetGameNotification(title, description, time, priority, 0, {});
}

void KxPushNotificationService::SetGameNotificationActive(const bool aActive) {
    m_ads.Get().CallStatic(T::kSetGameNotificationActive, {aActive});
}

void KxPushNotificationService::ClearGameNotifications() { m_ads.Get().CallStatic(T::kClearGameNotifications); }
