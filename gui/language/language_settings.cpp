/*
 * Holds one manager and one string-table reader behind static calls, and passes the language on to
 * the components gathered under each root. Calls that need either object go through
 * EnsureInitialized first, so they also work before an explicit start. A root that awakes before
 * the facade has started waits in a coroutine until a manager exists.
 */
#include "gui/language/language_settings.h"

#include "engine/core/world.h"
#include "gui/language/components/i_object_language_settings.h"
#include "gui/language/language_manager.h"
#include "gui/language/local_language_dao.h"
#include "platform/prefs/file_platform_prefs.h"

namespace Language {

void LanguageSettings::InitLanguage() { InitLanguage(platform::FilePlatformPrefs::Default()); }

void LanguageSettings::InitLanguage(platform::IPlatformPrefs& prefs) {
    // An existing manager is kept together with its store, so `prefs` has no effect on a later
    // call.
    if (!s_languageManager) s_languageManager = std::make_unique<LanguageManager>(prefs);
    if (!s_languageDAO) {
        s_languageDAO = std::make_unique<LocalLanguageDAO>();
        // Asking the manager here makes it resolve its language, so the choice is settled before
        // the first table is loaded.
        s_languageDAO->SetCurrentLanguage(s_languageManager->GetCurrentLanguage());
    }
    s_isInitialized = true;
}

void LanguageSettings::Shutdown() {
    s_languageDAO.reset();
    s_languageManager.reset();
    s_isInitialized = false;
}

void LanguageSettings::EnsureInitialized() {
    if (!s_isInitialized) InitLanguage();
}

SystemLanguage LanguageSettings::currentLanguage() {
    EnsureInitialized();
    return s_languageManager->GetCurrentLanguage();
}

void LanguageSettings::SetLanguage(SystemLanguage language, bool updateComponentScene) {
    // Must come first: starting the facade resolves the language, and a resolve after the change
    // below could replace the language set here.
    EnsureInitialized();
    // The table and the manager change before the roots are refreshed, so a component that reads
    // texts in SetObject gets the new language.
    s_languageDAO->SetCurrentLanguage(language);
    s_languageManager->SetCurrentLanguage(language);
    if (!updateComponentScene) return;
    engine::World* const world = engine::World::CurrentOrNull();
    if (!world) return;
    std::vector<LanguageSettings*> roots;
    world->FindObjectsOfType(roots);
    for (LanguageSettings* root : roots) {
        if (root->isActiveAndEnabled()) root->ApplyCurrentLanguage();
    }
}

const std::string& LanguageSettings::GetString(std::string_view id) {
    EnsureInitialized();
    return s_languageDAO->GetString(id);
}

std::string LanguageSettings::GetString(std::string_view id, SystemLanguage language) {
    EnsureInitialized();
    return s_languageDAO->GetString(id, language);
}

std::vector<SystemLanguage> LanguageSettings::GetLanguagesSupported() {
    EnsureInitialized();
    return s_languageManager->GetLanguagesSupported();
}

void LanguageSettings::Awake() {
    std::vector<Components::IObjectLanguageSettings*> found;
    gameObject().GetComponentsInChildren(found, true);
    m_listComponents.clear();
    for (Components::IObjectLanguageSettings* localised : found) {
        // The Ref is tested before the bare interface pointer beside it is used, as that pointer
        // cannot tell whether its component still exists.
        m_listComponents.emplace_back(dynamic_cast<engine::Component*>(localised), localised);
    }
    if (s_languageManager) {
        ApplyCurrentLanguage();
    } else {
        // Applying now would start the facade with the default store, and a later InitLanguage
        // with another store would then be ignored.
        StartCoroutine(ApplyWhenInitialized());
    }
}

void LanguageSettings::ApplyCurrentLanguage() {
    const SystemLanguage language = currentLanguage();
    for (const auto& [component, localised] : m_listComponents) {
        if (component) localised->SetObject(language);
    }
}

engine::Routine LanguageSettings::ApplyWhenInitialized() {
    while (!s_languageManager) co_await engine::WaitForNextFrame();
    ApplyCurrentLanguage();
}

}  // namespace Language
