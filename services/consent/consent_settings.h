#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/consent/consent_texts.h"

namespace engine {
class Resources;
}

// The consent step's settings asset: the host of the privacy-policy page and the consent
// service's application keys (each empty or 48 lower-case hexadecimal digits). No key is built
// in; the local consent service needs none.
struct ConsentSettings {
    std::string privacyHost{ConsentTexts::kDefaultPrivacyHost};
    std::string stackConcentKeyForAndroid;
    std::string stackConcentkeyForApple;

    // Members left out keep their defaults. Nullopt (logged) for text that is not a JSON
    // object, an unknown member, a member that is not text, or a malformed key.
    static std::optional<ConsentSettings> Parse(std::string_view json);
    // The asset under the data folder; the defaults (logged) when it is missing or bad.
    static ConsentSettings Load(const engine::Resources& resources);
};
