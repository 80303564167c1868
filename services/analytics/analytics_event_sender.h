#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/inventory/user_properties.h"
#include "engine/core/component.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "platform/analytics/analytics_parameter.h"
#include "platform/remote_config/remote_config_service.h"
#include "services/analytics/analytics_texts.h"

// The one gate of the game's analytics. Four remote switches, read once at Start, decide what
// goes where: events and user properties to the hosted service, the maker's facade calls,
// category log lines and custom dimensions kept in the file-backed store. The first sender of
// a world wins, and is the world's user-property sink for the inventory; a later one destroys
// its object. Main thread only; the dependency check's answer is handled on the main thread.
class AnalyticsEventSender : public engine::Component, public ZK::Store::IUserProperties {
    ENGINE_COMPONENT(AnalyticsEventSender)

public:
    // Entries of a dictionary event, in sending order.
    using ParameterDictionary = std::vector<std::pair<std::string, std::any>>;

    // The live sender of the current world; null before the first and after it is destroyed.
    static AnalyticsEventSender* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
    void LogEvent(std::string_view name, std::string_view parameterName, int parameterValue);
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue);
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue);
    // Converts every entry first; one that does not convert drops the whole event.
    void LogEvent(std::string_view name, const ParameterDictionary& parameters);
    void LogEvent(std::string_view name, std::span<const platform::AnalyticsParameter> parameters);

    // Text, 32- and 64-bit integers and doubles convert; anything else (an empty value, a float,
    // a truth value) gives none.
    static std::optional<platform::AnalyticsParameter> GetParamater(std::string_view key, const std::any& value);

    void SetUserProperty(std::string_view name, std::string_view property) override;
    void SaveEvent(std::string_view category, std::string_view action, std::string_view label, std::int64_t value);
    void SaveCustomDimension(int dimensionKey, std::string_view dimensionValue);
    void SendScreenChange(std::string_view screen);

    // Forwarded to the maker's facade.
    void ButtonPress(std::string_view buttonName);
    void BackButtonPress();
    void LevelStart(std::string_view levelName);
    void LevelComplete(std::string_view levelName);
    void LevelDie(std::string_view levelName);
    void LevelRevive(std::string_view levelName, std::string_view reviveMethod);
    void ItemBuy(std::string_view itemId, int quantity, float price);
    void InAppItemBuy(std::string_view itemId, int quantity, float price);
    void InAppItemTryBuy(std::string_view itemId, int quantity, float price);
    void ItemEquip(std::string_view itemId);
    void ItemSpend(std::string_view itemId, int quantity);
    void ItemWin(std::string_view itemId, int quantity);
    void RequestingRewarded(std::string_view screen);

    void FireBaseInitialized();

    const std::string& lastScreen() const { return m_lastScreen; }
    const std::vector<std::string>& activeCategories() const { return m_activeCategories; }

private:
    void OnDependencyStatus(platform::DependencyStatus status);

    bool m_sendKxEvent = false;
    bool m_sendKxCustomEvent = false;
    bool m_sendFirebaseEvent = false;
    bool m_sendScreenEvents = false;
    std::vector<std::string> m_activeCategories;
    std::string m_lastScreen{AnalyticsTexts::kNoScreen};
    std::optional<engine::ServiceRegistry::Scope<ZK::Store::IUserProperties>> m_userProperties;
};
