#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/lazy_native_class.h"

// Local game notifications through the ad layer's Java class, bound on the first call. Failed
// Java calls raise the bridge's error.
class KxPushNotificationService : public engine::Component {
    ENGINE_COMPONENT(KxPushNotificationService)

public:
    // The first one in the loaded scenes, kept while it lives.
    static KxPushNotificationService* instance();

    void SetGameNotification(std::string_view title, std::string_view description, std::int32_t time,
                             std::int32_t priority, std::int32_t repeats, std::string_view iconName);
    // Without repeats (0) and icon ("").
    void SetGameNotification(std::string_view title, std::string_view description, std::int32_t time,
                             std::int32_t priority);
    void SetGameNotificationActive(bool aActive);
    void ClearGameNotifications();

private:
    platform::LazyNativeClass m_ads{std::string(KxAdsNativeTexts::kClassName)};
};
