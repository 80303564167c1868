#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/native/local_native_ad_layer.h"
#include "platform/native/local_notifications_service.h"
#include "platform/native/native_bridge.h"
#include "platform/native/system_language.h"

namespace platform {

// The offline bridge: records every call, then raises the failure set for its method, else
// answers it from the answer set for its method,
// else from the stand-in of its class (the ad layer's for "com.kelvo.KxAds"), else with the
// empty value of the asked type. The notification service's stand-in answers its class; the
// language class's "getDefaultLanguage" answers the system language (SystemLanguageCode).
class LocalNativeBridge final : public NativeBridge {
public:
    LocalNativeBridge() = default;
    LocalNativeBridge(const LocalNativeBridge&) = delete;
    LocalNativeBridge& operator=(const LocalNativeBridge&) = delete;

    NativeResult Call(const NativeCall& call, NativeResultType resultType) override;

    // Fixes the answer of every later call of `method`, whatever its class.
    void SetAnswer(std::string_view method, NativeResult answer);
    // Makes every later call of `method` raise NativeBridgeError with `message`.
    void SetFailure(std::string_view method, std::string_view message);

    // The code the language class answers from now on ("" for none).
    void SetSystemLanguage(std::string code) { m_systemLanguage = std::move(code); }

    LocalNativeAdLayer& adLayer() { return m_adLayer; }
    LocalNotificationsService& notifications() { return m_notifications; }
    const std::vector<NativeCall>& calls() const { return m_calls; }
    // The recorded calls of one method, in calling order.
    std::vector<NativeCall> CallsOf(std::string_view method) const;
    void ClearCalls() { m_calls.clear(); }

private:
    LocalNativeAdLayer m_adLayer;
    LocalNotificationsService m_notifications;
    std::map<std::string, NativeResult, std::less<>> m_answers;
    std::map<std::string, std::string, std::less<>> m_failures;
    std::vector<NativeCall> m_calls;
    std::string m_systemLanguage = SystemLanguageCode();
};

}  // namespace platform
