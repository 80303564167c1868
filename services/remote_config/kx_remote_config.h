#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "platform/native/native_class.h"
#include "services/remote_config/remote_config_manager_texts.h"
#include "services/util/callback_event.h"

// The remote-configuration facade most of the game reads through: an integer and a text read of
// the remote-configuration manager, plus the remnants of a legacy native ad-server query.
class KxRemoteConfig : public engine::Component {
    ENGINE_COMPONENT(KxRemoteConfig)

public:
    // The cached facade, else the first one found in the loaded scenes.
    static KxRemoteConfig* instance();

    // GetValueDouble truncated toward zero: out-of-range values saturate (positive infinity
    // gives 2147483647), NaN gives 0. Logs nothing.
    static int GetIntProperty(std::string_view property);
    static std::string GetStringProperty(std::string_view property);

    CallbackEvent<>& onFetchCompleted() { return m_onFetchCompleted; }
    // The native layer's completion of the legacy ad-server query.
    void onAdsServerRequestCompleted();

    bool IsQueryExecuted();
    bool IsAvailable();
    // Asks the class bound by an earlier query for its request error and keeps it; before any
    // query has bound the class it answers the kept error.
    std::string GetError();
    const std::string& GetRawResponse() const { return m_rawResponse; }
    bool IsFetching() const { return m_isFetching; }
    // Always none.
    std::optional<std::vector<std::string>> GetStringSet(std::string_view property,
                                                         const std::vector<std::string>& defaultValue) const;
    // The display name of the device's current region.
    static std::string GetCountryCode();

    const std::string& url() const { return m_url; }
    const std::string& packageName() const { return m_packageName; }

    static void Describe(engine::TypeBuilder<KxRemoteConfig>& type) {
        type.Field("m_url", &KxRemoteConfig::m_url)
            .Field("m_packageName", &KxRemoteConfig::m_packageName)
            .Field("m_requestTimeoutMiliseconds", &KxRemoteConfig::m_requestTimeoutMiliseconds)
            .Method("onAdsServerRequestCompleted", &KxRemoteConfig::onAdsServerRequestCompleted);
    }

private:
    const platform::NativeClass& BindNativeClass();

    std::string m_url{RemoteConfigManagerTexts::kAdServerRequestUrl};
    std::string m_packageName{RemoteConfigManagerTexts::kPackageName};
    int m_requestTimeoutMiliseconds = 5000;
    bool m_isFetching = false;
    std::string m_error;
    std::string m_rawResponse;
    std::optional<platform::NativeClass> m_nativeClass;
    CallbackEvent<> m_onFetchCompleted;
};
