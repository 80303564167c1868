#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "gui/language/i_language_dao.h"
#include "gui/language/i_language_manager.h"
#include "gui/language/system_language.h"
#include "platform/prefs/platform_prefs.h"

namespace Language {

namespace Components {
class IObjectLanguageSettings;
}

// The localisation facade (static) and, as a component on a UI root, the refresher of every
// localised component on its object and below it.
//
// The facade starts on first use when nobody called InitLanguage. Main thread only.
class LanguageSettings : public engine::Component {
    ENGINE_COMPONENT_NAMED(LanguageSettings, "Language.LanguageSettings")
public:
    // Creates the manager, then the string-table reader with the current language's table.
    // Later calls change nothing.
    static void InitLanguage();
    // The same with another platform store for the saved choice (it must outlive the facade).
    static void InitLanguage(platform::IPlatformPrefs& prefs);
    // Forgets the manager and the reader, so the next use starts afresh.
    static void Shutdown();

    static bool initialized() { return s_isInitialized; }
    static SystemLanguage currentLanguage();
    // Loads the language's table, keeps the language and, with `updateComponentScene`,
    // re-applies it under every active root of the current world. No event is sent.
    static void SetLanguage(SystemLanguage language, bool updateComponentScene = true);
    // The id's text in the current language; empty for an empty id, "KEY NOT FOUND" when the
    // table lacks it. Valid until the next change of language.
    static const std::string& GetString(std::string_view id);
    // The id's text in the given language, read from its table now; empty when missing.
    static std::string GetString(std::string_view id, SystemLanguage language);
    static std::vector<SystemLanguage> GetLanguagesSupported();

    // Gathers the localised components (inactive ones too) and applies the current language
    // to them, at once or as soon as the facade has started.
    void Awake() override;
    // SetObject(current language) on each gathered component, in gathering order.
    void ApplyCurrentLanguage();

private:
    static void EnsureInitialized();
    engine::Routine ApplyWhenInitialized();

    std::vector<std::pair<engine::Ref<engine::Component>, Components::IObjectLanguageSettings*>> m_listComponents;

    inline static std::unique_ptr<ILanguageManager> s_languageManager;
    inline static std::unique_ptr<ILanguageDAO> s_languageDAO;
    inline static bool s_isInitialized = false;
};

}  // namespace Language
