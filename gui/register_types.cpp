#include "gui/register_types.h"

#include "engine/core/type_registry.h"
#include "gui/language/initialize_language.h"
#include "gui/language/language_settings.h"

void RegisterGuiTypes() {
    engine::RegisterComponent<Language::LanguageSettings>();
    engine::RegisterComponent<Language::InitializeLanguage>();
}
