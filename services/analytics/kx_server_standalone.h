#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "services/remote_config/remote_config_manager_texts.h"

// Fetches remote properties and the consent flag from the maker's web service (outside the
// hosted remote configuration) and keeps them in the platform preference store, where the
// getters read them at any time. The request runs on a worker thread; the reply is parsed on
// the main thread once the worker has ended. The fetch state belongs to the world.
class KxServerStandalone : public engine::Component {
    ENGINE_COMPONENT(KxServerStandalone)

public:
    // What every standalone fetcher of one world shares.
    struct State {
        // Set while a request runs; the worker clears it when it ends.
        std::shared_ptr<std::atomic<bool>> isFetching = std::make_shared<std::atomic<bool>>(false);
        bool requestFinished = false;
    };

    static constexpr int kRequestTimeoutMs = 45000;

    static void Describe(engine::TypeBuilder<KxServerStandalone>& type) {
        type.Field("m_serviceHost", &KxServerStandalone::m_serviceHost)
            .Field("m_packageName", &KxServerStandalone::m_packageName);
    }

    // Starts the request, unless one is running.
    void Initialize();

    // The integer property, or `defaultValue` when missing or not a 32-bit integer.
    static int GetIntProperty(std::string_view key, int defaultValue);
    // The text property, or `defaultValue` when missing.
    static std::string GetStringProperty(std::string_view key, std::string_view defaultValue);

    // Stores the properties and the consent flag a reply names. A trailing group missing some
    // of its tokens is ignored.
    static void ParseReply(std::string_view reply);

    static bool isFetching();
    static bool requestFinished();

    void SetServiceHost(std::string host) { m_serviceHost = std::move(host); }
    // The address Initialize asks.
    std::string RequestUrl() const;

private:
    engine::Routine Request(std::string url);

    std::string m_serviceHost;
    std::string m_packageName{RemoteConfigManagerTexts::kPackageName};
};

template <>
struct engine::ServiceDefault<KxServerStandalone::State> {
    using type = KxServerStandalone::State;
};
