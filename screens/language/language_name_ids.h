#pragma once

#include <string_view>

#include "gui/language/system_language.h"

namespace LanguageNameIds {

// The string id of a language's name ("language_en"); empty for a language without one.
std::string_view GetLanguageNameId(Language::SystemLanguage language);

}  // namespace LanguageNameIds
