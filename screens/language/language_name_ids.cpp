/*
 * Maps a language to the string id of its name by searching a small constant table from the front.
 */
#include "screens/language/language_name_ids.h"

#include <algorithm>
#include <array>
#include <utility>

namespace LanguageNameIds {

namespace {

using Language::SystemLanguage;

// The size must match the rows. An extra row fails to compile, while a missing one leaves a
// value-initialised entry at the end, which could answer for the language whose enumerator is
// zero.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 17> kNameIds = {{
    {SystemLanguage::Danish, "language_da"},
    {SystemLanguage::Dutch, "language_nl"},
    {SystemLanguage::English, "language_en"},
    {SystemLanguage::French, "language_fr"},
    {SystemLanguage::German, "language_de"},
    {SystemLanguage::Italian, "language_it"},
    {SystemLanguage::Japanese, "language_ja"},
    {SystemLanguage::Korean, "language_ko"},
    {SystemLanguage::Norwegian, "language_no"},
    {SystemLanguage::Polish, "language_pl"},
    {SystemLanguage::Portuguese, "language_pt"},
    {SystemLanguage::Russian, "language_ru"},
    {SystemLanguage::Spanish, "language_es"},
    {SystemLanguage::Swedish, "language_sv"},
    {SystemLanguage::Thai, "language_th"},
    {SystemLanguage::Turkish, "language_tr"},
    {SystemLanguage::ChineseTraditional, "language_zh"},
}};

}  // namespace

// The views refer to string literals, so a result stays valid for the whole run. Japanese, for
// instance, gives "language_ja".
std::string_view GetLanguageNameId(const SystemLanguage language) {
    const auto found = std::find_if(kNameIds.begin(), kNameIds.end(),
                                    [language](const auto& entry) { return entry.first == language; });
    return found == kNameIds.end() ? std::string_view() : found->second;
}

}  // namespace LanguageNameIds
