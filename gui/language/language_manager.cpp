#include "gui/language/language_manager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "gui/language/device_language.h"
#include "gui/language/kx_native_language.h"
#include "gui/language/language_configuration.h"
#include "gui/language/language_texts.h"
#include "gui/language/language_utils.h"

using Language::SystemLanguage;

namespace {

// The app's language when the native bridge exists, else the device's. Nullopt when the bridge
// answers a code outside the code table.
std::optional<SystemLanguage> PlatformLanguage() {
    if (KxNativeLanguage* const bridge = KxNativeLanguage::GetInstance()) {
        return Language::LanguageUtils::ConvertISO639ToSystemLanguageCustom(bridge->GetApplicationLanguage());
    }
    return Language::DeviceLanguage::Get();
}

// Names are compared exactly as written in the list.
bool IsListed(SystemLanguage language, const Language::LanguageConfiguration& configuration) {
    const std::vector<std::string_view> names = configuration.SupportedNames();
    return std::find(names.begin(), names.end(), Language::LanguageName(language)) != names.end();
}

}  // namespace

SystemLanguage LanguageManager::GetCurrentLanguage() {
    if (!m_isInitilized) Resolve();
    return m_currentLanguage;
}

void LanguageManager::SetCurrentLanguage(SystemLanguage language) {
    m_currentLanguage = language;
    m_prefs.SetString(LanguageTexts::kCurrentLanguageKey, Language::LanguageName(language));
    if (!m_prefs.Save()) engine::Log::Warning("LanguageManager: the chosen language could not be saved");
}

std::vector<SystemLanguage> LanguageManager::GetLanguagesSupported() {
    const std::optional<Language::LanguageConfiguration> configuration = Language::LanguageConfiguration::Load();
    return configuration ? configuration->LanguagesSupported() : std::vector<SystemLanguage>{};
}

void LanguageManager::Resolve() {
    m_isInitilized = true;
    const std::string saved = m_prefs.GetString(LanguageTexts::kCurrentLanguageKey, LanguageTexts::kNoLanguage);
    if (saved != LanguageTexts::kNoLanguage) {
        if (const std::optional<SystemLanguage> language = Language::ParseLanguage(saved)) {
            m_currentLanguage = *language;
            return;
        }
        engine::Log::Warning("LanguageManager: the saved language \"" + saved + "\" is not a language; it is chosen again");
    }

    // Without a readable configuration (or a valid default) the present language stays for this
    // session only: saving it would keep the fallback for ever.
    const std::optional<Language::LanguageConfiguration> configuration = Language::LanguageConfiguration::Load();
    if (!configuration) return;
    std::optional<SystemLanguage> language = PlatformLanguage();
    if (!language || !IsListed(*language, *configuration)) language = configuration->DefaultLanguage();
    if (!language) return;
    SetCurrentLanguage(*language);
}
