/*
 * Hands the language components to the engine's type registry, one RegisterComponent call per
 * type. RegisterGuiTypes runs this ahead of the screens and widgets.
 */
#include "gui/language/register_language_types.h"

#include "engine/core/type_registry.h"
#include "gui/language/components/gui_language_update.h"
#include "gui/language/components/language_getter.h"
#include "gui/language/components/rect_transform_language_settings.h"
#include "gui/language/components/string_language_settings.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/components/test_change_language.h"
#include "gui/language/components/text_language_settings.h"
#include "gui/language/components/tm_settings.h"
#include "gui/language/initialize_language.h"
#include "gui/language/language_settings.h"

// A new component needs both its header above and a line here. LanguageSettings and
// InitializeLanguage are qualified because this function sits in the global namespace, where the
// other eight types are found.
void RegisterGuiLanguageTypes() {
    engine::RegisterComponent<Language::LanguageSettings>();
    engine::RegisterComponent<Language::InitializeLanguage>();
    engine::RegisterComponent<TextLanguageSettings>();
    engine::RegisterComponent<StringLanguageSettings>();
    engine::RegisterComponent<TMSettings>();
    engine::RegisterComponent<StringTMSettings>();
    engine::RegisterComponent<RectTransformLanguageSettings>();
    engine::RegisterComponent<LanguageGetter>();
    engine::RegisterComponent<GuiLanguageUpdate>();
    engine::RegisterComponent<TestChangeLanguage>();
}
