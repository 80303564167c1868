/*
 * Passes the value and the current language to ConvertNumberToCurrency; the float form also asks
 * for "N0", while the int form gives no format.
 */
#include "gui/widgets/counter_text.h"

#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"

namespace CounterText {

std::string Whole(const float value) {
    return Language::LanguageUtils::ConvertNumberToCurrency(value, Language::LanguageSettings::currentLanguage(), "N0");
}

std::string Whole(const int value) {
    return Language::LanguageUtils::ConvertNumberToCurrency(value, Language::LanguageSettings::currentLanguage());
}

}  // namespace CounterText
