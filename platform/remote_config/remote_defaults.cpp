#include "platform/remote_config/remote_defaults.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/json.h"

namespace platform {

namespace {

using engine::Json;

// The value of one entry, or nullopt with `error` set.
std::optional<RemoteValue> ReadValue(const Json& kind, const Json& value, std::string& error) {
    if (!kind.is_string()) {
        error = "\"kind\" is not a text";
        return std::nullopt;
    }
    const std::string& name = kind.get_ref<const std::string&>();
    if (name == "bool") {
        if (value.is_boolean()) return RemoteValue(value.get<bool>());
    } else if (name == "int32") {
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT32_MAX
                                                         : (number >= INT32_MIN && number <= INT32_MAX);
            if (fits) return RemoteValue(static_cast<std::int32_t>(number));
        }
    } else if (name == "int64") {
        const bool fits = value.is_number_integer() &&
                          (!value.is_number_unsigned() || value.get<std::uint64_t>() <= INT64_MAX);
        if (fits) return RemoteValue(value.get<std::int64_t>());
    } else if (name == "float") {
        if (value.is_number()) {
            const double number = value.get<double>();
            if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max()) {
                return RemoteValue(static_cast<float>(number));
            }
        }
    } else if (name == "string") {
        if (value.is_string()) return RemoteValue(value.get<std::string>());
    } else {
        error = "unknown kind \"" + name + "\"";
        return std::nullopt;
    }
    error = "value does not fit kind \"" + name + "\"";
    return std::nullopt;
}

RemoteDefaultsParse Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

RemoteDefaultsParse ParseRemoteDefaults(const std::string_view text) {
    // The parsed object keeps only one of two equal keys, so repeats are caught while parsing.
    std::set<std::string, std::less<>> seen;
    std::string repeated;
    const Json::parser_callback_t watchKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1 && repeated.empty()) {
            const std::string& key = parsed.get_ref<const std::string&>();
            if (!seen.insert(key).second) repeated = key;
        }
        return true;
    };
    const Json root = Json::parse(text.begin(), text.end(), watchKeys, /*allow_exceptions=*/false);
    if (root.is_discarded()) return Refuse("not a JSON text");
    if (!root.is_object()) return Refuse("the defaults are not a JSON object");
    if (!repeated.empty()) return Refuse("key \"" + repeated + "\" appears twice");

    RemoteDefaults defaults;
    defaults.reserve(root.size());
    for (const auto& [key, entry] : root.items()) {
        if (!entry.is_object() || !entry.contains("kind") || !entry.contains("value")) {
            return Refuse("key \"" + key + "\": expected {\"kind\", \"value\"}");
        }
        std::string error;
        std::optional<RemoteValue> value = ReadValue(entry.at("kind"), entry.at("value"), error);
        if (!value) return Refuse("key \"" + key + "\": " + error);
        defaults.push_back({key, std::move(*value)});
    }
    return {std::move(defaults), {}};
}

const RemoteDefault* FindRemoteDefault(const RemoteDefaults& defaults, const std::string_view key) {
    const auto found = std::find_if(defaults.begin(), defaults.end(),
                                    [key](const RemoteDefault& entry) { return entry.key == key; });
    return found == defaults.end() ? nullptr : &*found;
}

}  // namespace platform
