#pragma once

#include <vector>

#include "gui/language/i_language_manager.h"
#include "platform/prefs/platform_prefs.h"

// Resolves the current language once: the saved choice in the platform preference
// "currentLanguage", else the app's language from the native bridge (or, without a bridge, the
// device language) when the configuration supports it, else the configured default. The result
// is saved so later launches take the first path.
class LanguageManager final : public ILanguageManager {
public:
    explicit LanguageManager(platform::IPlatformPrefs& prefs) : m_prefs(prefs) {}

    // Resolves on the first call.
    Language::SystemLanguage GetCurrentLanguage() override;
    // Keeps and saves the language; does not count as resolving it.
    void SetCurrentLanguage(Language::SystemLanguage language) override;
    // The configured list; empty when the configuration cannot be read.
    std::vector<Language::SystemLanguage> GetLanguagesSupported() override;

private:
    void Resolve();

    platform::IPlatformPrefs& m_prefs;
    Language::SystemLanguage m_currentLanguage = Language::SystemLanguage::Afrikaans;
    bool m_isInitilized = false;
};
