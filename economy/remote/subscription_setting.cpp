/*
 * Parses the subscription setting in stages: the text must be a JSON object, the required sections
 * must be there, and then the members are read into their fields. The readers share one error
 * string and reading stops at the first failure, so the caller gets either a full setting or one
 * reason for the refusal.
 */
#include "economy/remote/subscription_setting.h"

#include <cmath>
#include <limits>

#include "engine/core/json.h"

namespace {

using engine::Json;

// Reads one member into `field` when present; false (with `error`) when it has the wrong type.
bool ReadBool(const Json& section, const char* name, bool& field, std::string& error) {
    if (!section.contains(name)) return true;
    const Json& value = section.at(name);
    // Values such as 1 or "true" are refused, not converted.
    if (!value.is_boolean()) {
        error = std::string("\"") + name + "\" is not a truth value";
        return false;
    }
    field = value.get<bool>();
    return true;
}

bool ReadInt(const Json& section, const char* name, std::int32_t& field, std::string& error) {
    if (!section.contains(name)) return true;
    const Json& value = section.at(name);
    // The unsigned test has to come before the signed reads: 18446744073709551615 read as a signed
    // 64-bit number would wrap to -1 and pass the range check. A number written as 7.0 is floating
    // point and does not fit either.
    const bool fits = value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX) &&
                      value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX;
    if (!fits) {
        error = std::string("\"") + name + "\" is not a 32-bit integer";
        return false;
    }
    field = static_cast<std::int32_t>(value.get<std::int64_t>());
    return true;
}

// Takes the value itself, not its section, because "iap_multiplier" sits directly in the root. The
// name serves the error text only, and the caller must have checked that the member exists.
bool ReadFloat(const Json& value, const char* name, float& field, std::string& error) {
    // Whole numbers are accepted too. The range is checked as double because converting a value
    // such as 1e39 to float has no defined result.
    const bool fits = value.is_number() && std::isfinite(value.get<double>()) &&
                      std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    if (!fits) {
        error = std::string("\"") + name + "\" is not a real number";
        return false;
    }
    field = static_cast<float>(value.get<double>());
    return true;
}

bool ReadTitles(const Json& section, std::map<std::string, std::string>& titles, std::string& error) {
    if (!section.contains("title_popup")) return true;
    const Json& value = section.at("title_popup");
    if (!value.is_object()) {
        error = "\"title_popup\" is not an object";
        return false;
    }
    // Titles are stored one by one, so a failure can leave some of them in the map; the caller
    // then drops the whole setting.
    for (const auto& [language, title] : value.items()) {
        if (!title.is_string()) {
            error = "the title for \"" + language + "\" is not a text";
            return false;
        }
        titles.insert_or_assign(language, title.get<std::string>());
    }
    return true;
}

// A member that is present but not an object gets the same "is missing" error as an absent one.
// The returned pointer leads into root, which must outlive it.
const Json* Section(const Json& root, const char* name, std::string& error) {
    if (!root.contains(name) || !root.at(name).is_object()) {
        error = std::string("section \"") + name + "\" is missing";
        return nullptr;
    }
    return &root.at(name);
}

SubscriptionSettingParse Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

SubscriptionSettingParse ParseSubscriptionSetting(const std::string_view text) {
    const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return Refuse("not a JSON object");
    std::string error;
    // Each lookup runs only when the one before it succeeded, so the error names the first section
    // that failed and a non-null popup proves that all three are there.
    const Json* push = Section(root, "push_condition", error);
    const Json* notification = push ? Section(root, "notification_setting", error) : nullptr;
    const Json* popup = notification ? Section(root, "popup_setting", error) : nullptr;
    if (!popup) return Refuse(error);
    // Checked apart from the others because it is a number, not an object, and because at() below
    // needs it to exist.
    if (!root.contains("iap_multiplier")) return Refuse("section \"iap_multiplier\" is missing");

    SubscriptionSetting setting;
    // The chain stops at the first false, so a later member cannot overwrite the error. Fields
    // read before that point are discarded with the setting.
    const bool read = ReadBool(*push, "available", setting.pushCondition.available, error) &&
                      ReadInt(*push, "endless_number", setting.pushCondition.endlessNumber, error) &&
                      ReadInt(*push, "mission_level", setting.pushCondition.missionLevel, error) &&
                      ReadBool(*notification, "enable", setting.notificationSetting.enable, error) &&
                      ReadInt(*notification, "week_days", setting.notificationSetting.weekDays, error) &&
                      ReadInt(*notification, "month_days", setting.notificationSetting.monthDays, error) &&
                      ReadInt(*notification, "years_days", setting.notificationSetting.yearsDays, error) &&
                      ReadFloat(root.at("iap_multiplier"), "iap_multiplier", setting.iapMultiplier, error) &&
                      ReadBool(*popup, "free_trial_reference", setting.popupSetting.freeTrialReference, error) &&
                      ReadTitles(*popup, setting.popupSetting.titlePopup, error);
    if (!read) return Refuse(error);
    return {std::move(setting), {}};
}
