/*
 * Awake starts the shared localisation facade with the default preference store.
 */
#include "gui/language/initialize_language.h"

#include "gui/language/language_settings.h"

namespace Language {

void InitializeLanguage::Awake() { LanguageSettings::InitLanguage(); }

}  // namespace Language
