/*
 * Reads the subscription setting with two fallbacks: first the remote text, then the built-in
 * default's text, and last a record of default field values. Each step down is logged, so callers
 * get a setting in every case.
 */
#include "economy/remote/remote_utils.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/core/log.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "platform/remote_config/remote_config_reads.h"

namespace {

constexpr std::string_view kSettingKey = "subscription_setting";

SubscriptionSetting BuiltInSetting() {
    const platform::RemoteDefault* entry =
        platform::FindRemoteDefault(platform::BuiltInRemoteDefaults::Get(), kSettingKey);
    // A missing entry and one that holds no string both become an empty view. The parser refuses
    // that, so one error path covers them all.
    const std::string* text = entry ? std::get_if<std::string>(&entry->value) : nullptr;
    SubscriptionSettingParse parsed = ParseSubscriptionSetting(text ? *text : std::string_view());
    if (parsed.setting) return std::move(*parsed.setting);
    engine::Log::Error("The built-in subscription_setting is unreadable: " + parsed.error);
    return {};
}

}  // namespace

SubscriptionSetting RemoteUtils::subscriptionSetting() {
    SubscriptionSettingParse parsed = ParseSubscriptionSetting(platform::RemoteConfigReads::GetValueString(kSettingKey));
    if (parsed.setting) return std::move(*parsed.setting);
    engine::Log::Warning("Remote subscription_setting refused (" + parsed.error + "); using the built-in default");
    return BuiltInSetting();
}

// The last-resort record has a multiplier of 0, and a remote text may hold 0.5 or a negative
// number; all of these come out as 1.
float RemoteUtils::iapMultiplier() { return std::max(subscriptionSetting().iapMultiplier, 1.0f); }
