/*
 * Fetches a remote JSON text, turns it into a list of language and address pairs and picks one
 * address for the current language. GetGameUrl drives the path: it reads the text, gives it to
 * Parse and passes a good result on to UrlFor. Parse rejects the whole table at the first
 * malformed entry, so UrlFor never sees half a table. Nothing is cached, so each call reads and
 * parses again.
 */
#include "services/consent/privacy_policy_util.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "gui/language/language_settings.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/consent/consent_texts.h"

namespace {

namespace Texts = ConsentTexts;
using Json = nlohmann::json;

bool EqualsIgnoreCase(const std::string_view a, const std::string_view b) {
    // Folds A to Z only, so "English" equals "ENGLISH", while letters outside ASCII must match
    // exactly.
    const auto lower = [](const char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&lower](const char x, const char y) { return lower(x) == lower(y); });
}

// The member as text when present; false when it is there but not text.
bool ReadText(const Json& entry, const std::string_view name, std::optional<std::string>& out) {
    const auto member = entry.find(name);
    if (member == entry.end() || member->is_null()) return true;
    if (!member->is_string()) return false;
    out = member->get<std::string>();
    return true;
}

}  // namespace

std::optional<PrivacyPolicyUtil::Urls> PrivacyPolicyUtil::Parse(const std::string_view json) {
    // With false as the last argument bad text throws nothing; it gives a discarded value, which
    // fails the object check below.
    const Json root = Json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto list = root.find(Texts::kPolicyMember);
    if (list == root.end() || !list->is_array()) return std::nullopt;
    Urls urls;
    for (const Json& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        std::optional<std::string> language;
        Privacy privacy;
        if (!ReadText(entry, Texts::kLanguageMember, language) || !ReadText(entry, Texts::kUrlMember, privacy.url)) {
            return std::nullopt;
        }
        // A missing or null language becomes an empty name: the entry stays in the list, but no
        // named language matches it.
        privacy.language = language.value_or(std::string());
        urls.privacy_policy.push_back(std::move(privacy));
    }
    return urls;
}

std::string PrivacyPolicyUtil::UrlFor(const Urls& urls, const std::string_view languageName) {
    const auto withUrl = [&urls](const std::string_view language, const bool needsAddress) -> const Privacy* {
        // The first entry of a language decides. If its address is missing or empty, a later
        // duplicate is not tried and the default entry takes over.
        const auto found = std::ranges::find_if(urls.privacy_policy, [&](const Privacy& entry) {
            return EqualsIgnoreCase(entry.language, language);
        });
        if (found == urls.privacy_policy.end()) return nullptr;
        if (needsAddress && (!found->url || found->url->empty())) return nullptr;
        return &*found;
    };
    if (const Privacy* own = withUrl(languageName, true)) return *own->url;
    if (const Privacy* fallback = withUrl(Texts::kDefaultLanguage, false)) return fallback->url.value_or(std::string());
    return {};
}

std::string PrivacyPolicyUtil::GetGameUrl() {
    const std::string text = platform::RemoteConfigReads::GetValueString(Texts::kPolicyUrlsKey);
    const std::optional<Urls> urls = Parse(text);
    if (!urls) {
        engine::Log::Error(std::string(Texts::kBadPolicyUrls).append(text));
        return {};
    }
    return UrlFor(*urls, Language::LanguageName(Language::LanguageSettings::currentLanguage()));
}
