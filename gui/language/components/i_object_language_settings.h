#pragma once

#include "gui/language/system_language.h"

namespace engine {
class Component;
}

namespace Language::Components {

// A localised component: it keeps a style record per language (and a default one) for the UI
// element beside it and writes the right one onto the element when a language is applied.
class IObjectLanguageSettings {
public:
    virtual ~IObjectLanguageSettings() = default;

    // Captures the element's present state as the language's record.
    virtual void Setting(SystemLanguage language) = 0;
    // Writes the language's record (or the default one) onto the element.
    virtual void SetObject(SystemLanguage language) = 0;
    // Captures the element's present state as the default record.
    virtual void SetDefaultSetting() = 0;
    // Whether the language's record matches the element's present state.
    virtual bool CompareCurrentSetting(SystemLanguage language) = 0;
    // Whether the default record is still an empty one.
    virtual bool DefaultSettingIsNull() = 0;
    // Copies the records of a component of exactly the same class; false for any other.
    virtual bool CopyValues(const engine::Component& other) = 0;
};

}  // namespace Language::Components
