/*
 * The interface through which the localisation facade reads, changes and lists languages without
 * knowing where the choice is kept.
 */
#pragma once

#include <vector>

#include "gui/language/system_language.h"

// Chooses and keeps the current language.
class ILanguageManager {
public:
    virtual ~ILanguageManager() = default;

    virtual Language::SystemLanguage GetCurrentLanguage() = 0;
    virtual void SetCurrentLanguage(Language::SystemLanguage language) = 0;
    virtual std::vector<Language::SystemLanguage> GetLanguagesSupported() = 0;
};
