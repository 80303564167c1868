#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The privacy-policy address for the current language, from the remote value
// "privacy_policy_urls".
class PrivacyPolicyUtil {
public:
    struct Privacy {
        std::string language;
        std::optional<std::string> url;
    };
    // The parsed remote value: {"privacy_policy":[{"language":..,"url":..}, ...]}.
    struct Urls {
        std::vector<Privacy> privacy_policy;
    };

    PrivacyPolicyUtil() = delete;

    // The entry of the current language (ignoring case) when its address is set, else the
    // "default" entry's, else empty. Empty (logged) when the remote value is not such a table.
    static std::string GetGameUrl();

    // Nullopt for text that is not a JSON object with an array of entries whose members, when
    // present, are text.
    static std::optional<Urls> Parse(std::string_view json);
    static std::string UrlFor(const Urls& urls, std::string_view languageName);
};
