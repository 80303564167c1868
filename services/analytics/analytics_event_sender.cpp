/*
 * Routes game reports to three outlets: the hosted analytics service, the NerqKxAnalytics facade,
 * and the log together with stored preferences. Awake claims the world's single sender slot, Start
 * reads the remote switches into flags, and the report methods then test those flags and return
 * quietly when theirs is off. The flags begin false, so reports made before Start are dropped. The
 * dependency check launched at the end of Start comes back through the main-thread queue and, on
 * success, sends the app-started event.
 */
#include "services/analytics/analytics_event_sender.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/string_extensions.h"
#include "platform/analytics/analytics_service.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/analytics/nerq_kx_analytics.h"

namespace Texts = AnalyticsTexts;
using platform::AnalyticsParameter;
using Service = engine::SceneService<AnalyticsEventSender>;

namespace {

// Exactly 1 means on; 0, 2 or any other number leaves the switch off.
bool SwitchOn(const std::string_view key) { return platform::RemoteConfigReads::GetIntProperty(key) == 1; }

// The shortest text that reads back as the same float.
std::string PriceText(const float price) {
    char buffer[32];
    // Writes no terminating null, so the string is built from the end pointer. 32 characters hold
    // any float in this form, and the locale plays no part: 0.99f gives "0.99" and 1.0f gives "1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, price);
    return std::string(buffer, result.ptr);
}

NerqKxAnalytics& Facade() { return NerqKxAnalytics::instance(); }

}  // namespace

AnalyticsEventSender* AnalyticsEventSender::Instance() { return Service::Current(); }

void AnalyticsEventSender::Awake() {
    // First wins: a later sender removes its own object.
    if (!Service::Claim(*this)) {
        gameObject().world().Destroy(&gameObject());
        // Leaves before the install below, so a losing sender never becomes the user-property
        // sink.
        return;
    }
    // Kept in an optional member so that OnDestroy can end the registration at a set moment.
    m_userProperties.emplace(gameObject().world().services().Install<ZK::Store::IUserProperties>(*this));
}

void AnalyticsEventSender::OnDestroy() {
    Service::Unregister(*this);
    // Does nothing for a sender that lost the claim, because its optional was never filled.
    m_userProperties.reset();
}

void AnalyticsEventSender::Start() {
    engine::Log::Info(Texts::kSenderStart);
    m_sendKxEvent = SwitchOn(Texts::kKxAnalyticsEnabled);
    m_sendFirebaseEvent = SwitchOn(Texts::kFirebaseAnalyticsEnabled);
    m_sendScreenEvents = SwitchOn(Texts::kKxScreenEventsEnabled);
    m_sendKxCustomEvent = SwitchOn(Texts::kKxCustomEventsEnabled);
    // The names are kept as they come out of the split, and SaveEvent compares them character by
    // character.
    const std::vector<std::string> categories = StringExtensions::Split(
        platform::RemoteConfigReads::GetValueString(Texts::kCategoriesActive), Texts::kCategorySeparators);
    m_activeCategories.insert(m_activeCategories.end(), categories.begin(), categories.end());

    platform::AnalyticsService& service = platform::AnalyticsService::Current();
    // Passed on in both cases, so a switch that is off also turns collection off in the service
    // and not just the calls made here.
    service.SetAnalyticsCollectionEnabled(m_sendFirebaseEvent);
    // The answer may come on the service's thread: it is handled on the main thread, while the
    // sender lives.
    engine::MainThreadQueue* const queue = &gameObject().world().mainThreadQueue();
    // The callback carries a Ref instead of `this`. It is resolved only inside the posted job,
    // where a sender destroyed in the meantime yields null and the answer is dropped.
    const engine::Ref<AnalyticsEventSender> self(this);
    service.CheckAndFixDependenciesAsync([queue, self](const platform::DependencyStatus status) {
        queue->Post([self, status] {
            if (AnalyticsEventSender* sender = self.Get()) sender->OnDependencyStatus(status);
        });
    });
}

// Any status but Available is only logged. The switches keep their values, so later LogEvent calls
// still go to the service.
void AnalyticsEventSender::OnDependencyStatus(const platform::DependencyStatus status) {
    if (status == platform::DependencyStatus::Available) {
        FireBaseInitialized();
        return;
    }
    // The line carries the status code, as the service reports it.
    const std::string code = std::to_string(static_cast<int>(status));
    engine::Log::Error(engine::FormatText(Texts::kDependenciesFailed, {code}));
}

// The log line is written whatever the switches say; the event itself passes through LogEvent and
// is dropped when the hosted-service switch is off.
void AnalyticsEventSender::FireBaseInitialized() {
    engine::Log::Info(Texts::kFireBaseInitialized);
    LogEvent(Texts::kAppStarted);
}

// ---- Hosted service ------------------------------------------------------------------------

void AnalyticsEventSender::LogEvent(const std::string_view name) { LogEvent(name, std::span<const AnalyticsParameter>{}); }

void AnalyticsEventSender::LogEvent(const std::string_view name, const std::string_view parameterName,
                                    const std::string_view parameterValue) {
    if (!m_sendFirebaseEvent) return;
    const AnalyticsParameter parameter{std::string(parameterName), std::string(parameterValue)};
    // The one-element span points at the local above, so it is valid only while this call runs.
    platform::AnalyticsService::Current().LogEvent(name, {&parameter, 1});
}

// Widens to the 64-bit form. Without this overload a plain int argument would be ambiguous between
// the std::int64_t and double versions.
void AnalyticsEventSender::LogEvent(const std::string_view name, const std::string_view parameterName,
                                    const int parameterValue) {
    LogEvent(name, parameterName, static_cast<std::int64_t>(parameterValue));
}

void AnalyticsEventSender::LogEvent(const std::string_view name, const std::string_view parameterName,
                                    const std::int64_t parameterValue) {
    if (!m_sendFirebaseEvent) return;
    const AnalyticsParameter parameter{std::string(parameterName), parameterValue};
    platform::AnalyticsService::Current().LogEvent(name, {&parameter, 1});
}

// A float argument lands here too, by promotion; a float inside a dictionary entry is refused by
// GetParamater instead.
void AnalyticsEventSender::LogEvent(const std::string_view name, const std::string_view parameterName,
                                    const double parameterValue) {
    if (!m_sendFirebaseEvent) return;
    const AnalyticsParameter parameter{std::string(parameterName), parameterValue};
    platform::AnalyticsService::Current().LogEvent(name, {&parameter, 1});
}

void AnalyticsEventSender::LogEvent(const std::string_view name, const ParameterDictionary& parameters) {
    // Tested before the conversion, so with the switch off a bad entry is not even logged.
    if (!m_sendFirebaseEvent) return;
    std::vector<AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        std::optional<AnalyticsParameter> parameter = GetParamater(key, value);
        if (!parameter) {
            engine::Log::Error(engine::FormatText(Texts::kFirebaseError, {Texts::kParamatersIncompatible}));
            // Nothing has been sent yet at this point, so the service never sees a partial event:
            // with three entries and a bad second one, the first is discarded and the third is not
            // looked at.
            return;
        }
        converted.push_back(std::move(*parameter));
    }
    platform::AnalyticsService::Current().LogEvent(name, converted);
}

void AnalyticsEventSender::LogEvent(const std::string_view name, const std::span<const AnalyticsParameter> parameters) {
    if (!m_sendFirebaseEvent) return;
    platform::AnalyticsService::Current().LogEvent(name, parameters);
}

// std::any_cast matches the exact stored type and converts nothing, so each accepted type needs
// its own test. A new type has to be added here or its event is dropped.
std::optional<AnalyticsParameter> AnalyticsEventSender::GetParamater(const std::string_view key, const std::any& value) {
    const auto make = [key](AnalyticsParameter::Value typed) {
        return std::optional<AnalyticsParameter>(AnalyticsParameter{std::string(key), std::move(typed)});
    };
    if (const auto* text = std::any_cast<std::string>(&value)) return make(*text);
    if (const auto* view = std::any_cast<std::string_view>(&value)) return make(std::string(*view));
    if (const auto* chars = std::any_cast<const char*>(&value)) {
        // Building a std::string from a null pointer is undefined, so a null text counts as not
        // convertible.
        if (*chars) return make(std::string(*chars));
        return std::nullopt;
    }
    if (const auto* wide = std::any_cast<std::int64_t>(&value)) return make(*wide);
    // std::int64_t is long on some platforms and long long on others. This line catches long long
    // where the two differ; where they are the same type the line before has already taken it.
    if (const auto* longLong = std::any_cast<long long>(&value)) return make(static_cast<std::int64_t>(*longLong));
    if (const auto* narrow = std::any_cast<std::int32_t>(&value)) return make(static_cast<std::int64_t>(*narrow));
    if (const auto* real = std::any_cast<double>(&value)) return make(*real);
    return std::nullopt;
}

void AnalyticsEventSender::SetUserProperty(const std::string_view name, const std::string_view property) {
    // Calls that come through the IUserProperties interface obey the same switch as events.
    if (!m_sendFirebaseEvent) return;
    platform::AnalyticsService::Current().SetUserProperty(name, property);
}

// ---- Local reports -------------------------------------------------------------------------

void AnalyticsEventSender::SaveEvent(const std::string_view category, const std::string_view action,
                                     const std::string_view label, const std::int64_t value) {
    if (!m_sendKxEvent) return;
    // An empty list blocks every category. The match is exact: with "Shop" active, a report for
    // "shop" is dropped.
    if (std::find(m_activeCategories.begin(), m_activeCategories.end(), category) == m_activeCategories.end()) return;
    engine::Log::Info(engine::FormatText(Texts::kSaveEvent, {category, action, label, std::to_string(value)}));
}

void AnalyticsEventSender::SaveCustomDimension(const int dimensionKey, const std::string_view dimensionValue) {
    if (!m_sendKxEvent) return;
    const std::string number = std::to_string(dimensionKey);
    const std::string key = engine::FormatText(Texts::kDimensionKey, {number});
    // Reports only changes: dimension 2 set to "A" twice is logged once, and a later "B" is logged
    // again. The special default lets an empty value through as a first report, which an empty
    // default would swallow.
    if (FilePlayerPrefs::GetString(key, Texts::kDimensionUnset) == dimensionValue) return;
    // Written with the store's next save.
    FilePlayerPrefs::SetString(key, dimensionValue);
    engine::Log::Info(engine::FormatText(Texts::kSaveCustomDimension, {number, dimensionValue}));
}

void AnalyticsEventSender::SendScreenChange(const std::string_view screen) {
    // Stored before the switches are looked at, so lastScreen() is right even when nothing is
    // sent.
    m_lastScreen = std::string(screen);
    // Screen changes need both flags; the custom-event switch alone is not enough.
    if (m_sendScreenEvents && m_sendKxCustomEvent) Facade().EnterScreen(screen);
}

// ---- Facade --------------------------------------------------------------------------------

void AnalyticsEventSender::ButtonPress(const std::string_view buttonName) {
    // This and the forwarding methods below depend on the custom-event switch alone; m_sendKxEvent
    // governs only SaveEvent and SaveCustomDimension.
    if (m_sendKxCustomEvent) Facade().ButtonPress(buttonName);
}

void AnalyticsEventSender::BackButtonPress() {
    if (m_sendKxCustomEvent) Facade().BackButtonPress();
}

void AnalyticsEventSender::LevelStart(const std::string_view levelName) {
    if (m_sendKxCustomEvent) Facade().LevelStart(levelName);
}

void AnalyticsEventSender::LevelComplete(const std::string_view levelName) {
    if (m_sendKxCustomEvent) Facade().LevelComplete(levelName);
}

void AnalyticsEventSender::LevelDie(const std::string_view levelName) {
    if (m_sendKxCustomEvent) Facade().LevelDie(levelName);
}

void AnalyticsEventSender::LevelRevive(const std::string_view levelName, const std::string_view reviveMethod) {
    if (m_sendKxCustomEvent) Facade().LevelRevive(levelName, reviveMethod);
}

void AnalyticsEventSender::ItemBuy(const std::string_view itemId, const int quantity, const float price) {
    // The facade takes the price as text, so it is formatted here, in the same way for all three
    // purchase reports.
    if (m_sendKxCustomEvent) Facade().ItemBuy(itemId, quantity, PriceText(price));
}

void AnalyticsEventSender::InAppItemBuy(const std::string_view itemId, const int quantity, const float price) {
    if (m_sendKxCustomEvent) Facade().InAppItemBuy(itemId, quantity, PriceText(price));
}

void AnalyticsEventSender::InAppItemTryBuy(const std::string_view itemId, const int quantity, const float price) {
    if (m_sendKxCustomEvent) Facade().InAppItemTryBuy(itemId, quantity, PriceText(price));
}

void AnalyticsEventSender::ItemEquip(const std::string_view itemId) {
    if (m_sendKxCustomEvent) Facade().ItemEquip(itemId);
}

void AnalyticsEventSender::ItemSpend(const std::string_view itemId, const int quantity) {
    if (m_sendKxCustomEvent) Facade().ItemSpend(itemId, quantity);
}

void AnalyticsEventSender::ItemWin(const std::string_view itemId, const int quantity) {
    if (m_sendKxCustomEvent) Facade().ItemWin(itemId, quantity);
}

void AnalyticsEventSender::RequestingRewarded(const std::string_view screen) {
    // Ends in the log; unlike its neighbours it does not call the facade.
    if (m_sendKxCustomEvent) engine::Log::Info(engine::FormatText(Texts::kRequestingRewarded, {screen}));
}
