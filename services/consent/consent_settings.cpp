#include "services/consent/consent_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace {

constexpr std::size_t kKeyLength = 48;

bool IsKey(const std::string& key) {
    return key.empty() || (key.size() == kKeyLength && std::ranges::all_of(key, [](const char c) {
                               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                           }));
}

std::optional<ConsentSettings> Invalid(const std::string_view why) {
    engine::Log::Error(std::string("ConsentSettings - ").append(why));
    return std::nullopt;
}

}  // namespace

std::optional<ConsentSettings> ConsentSettings::Parse(const std::string_view json) {
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return Invalid("not a JSON object");
    ConsentSettings settings;
    for (const auto& [name, value] : root.items()) {
        std::string* const member = name == "privacyHost"                 ? &settings.privacyHost
                                    : name == "stackConcentKeyForAndroid" ? &settings.stackConcentKeyForAndroid
                                    : name == "stackConcentkeyForApple"   ? &settings.stackConcentkeyForApple
                                                                          : nullptr;
        if (!member) return Invalid("unknown member " + name);
        if (!value.is_string()) return Invalid(name + " is not text");
        *member = value.get<std::string>();
    }
    if (!IsKey(settings.stackConcentKeyForAndroid) || !IsKey(settings.stackConcentkeyForApple)) {
        return Invalid("an application key is not 48 lower-case hexadecimal digits");
    }
    return settings;
}

ConsentSettings ConsentSettings::Load(const engine::Resources& resources) {
    const std::optional<engine::Json> json = resources.ReadJson(ConsentTexts::kSettingsPath);
    if (!json) return {};
    return Parse(json->dump()).value_or(ConsentSettings{});
}
