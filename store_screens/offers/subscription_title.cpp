/*
 * Picks a title by language name and writes it to the label together with the language it belongs
 * to.
 */
#include "store_screens/offers/subscription_title.h"

#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"
#include "gui/language/system_language.h"
#include "store_screens/offers/offer_texts.h"

namespace SubscriptionTitle {

void Apply(StringTMSettings* const label, const std::map<std::string, std::string>& titles) {
    if (!label) return;
    Language::SystemLanguage language = Language::LanguageSettings::currentLanguage();
    auto found = titles.find(std::string(Language::LanguageName(language)));
    if (found == titles.end()) {
        found = titles.find(std::string(OfferTexts::kEnglish));
        // The language changes only when an English entry exists, so the style matches the title
        // found.
        if (found != titles.end()) language = Language::SystemLanguage::English;
    }
    // An empty title for the current language ends here too; English replaces only a missing
    // entry.
    if (found == titles.end() || found->second.empty()) return;
    label->SetObject(language);
    label->SetIdString("");
    label->SetText(found->second);
}

}  // namespace SubscriptionTitle
