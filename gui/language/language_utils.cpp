/*
 * Maps languages to codes and back, and formats numbers for a language. One constant table serves
 * both directions: forward lookups scan it, and reverse lookups scan a copy without repeated
 * codes. Formatting goes from the language to its code, from the code to a culture's NumberFormat,
 * and from there to text. A language without a row is looked up with an empty code.
 */
#include "gui/language/language_utils.h"

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "gui/language/culture_table.h"
#include "gui/language/number_format.h"

namespace Language {

namespace {

using L = SystemLanguage;

// Row order matters where a code repeats, because the reverse table keeps its first row. English
// stands before Hindi, so "en" reads back as English; swapping the two would make it Hindi. A new
// row also needs a larger array size.
constexpr std::array<LanguageUtils::CodeEntry, 22> kLanguageCodes = {{
    {L::English, "en"},  {L::Spanish, "es"},    {L::Portuguese, "pt"}, {L::Russian, "ru"},
    {L::French, "fr"},   {L::Italian, "it"},    {L::German, "de"},     {L::Japanese, "ja"},
    {L::Indonesian, "id"}, {L::Hindi, "en"},    {L::Vietnamese, "vi"}, {L::Thai, "th"},
    {L::Turkish, "tr"},  {L::Arabic, "ar"},     {L::Filipino, "fil"},  {L::Norwegian, "no"},
    {L::Dutch, "nl"},    {L::Danish, "da"},     {L::ChineseTraditional, "zh-TW"}, {L::Swedish, "sv"},
    {L::Korean, "ko"},   {L::Polish, "pl"},
}};

std::vector<LanguageUtils::CodeEntry> FirstLanguagePerCode() {
    std::vector<LanguageUtils::CodeEntry> reverse;
    for (const LanguageUtils::CodeEntry& entry : kLanguageCodes) {
        bool seen = false;
        for (const LanguageUtils::CodeEntry& kept : reverse) seen = seen || kept.code == entry.code;
        if (!seen) reverse.push_back(entry);
    }
    return reverse;
}

// The reference belongs to the current culture table, which is read again when the data folder
// changes, so use it at once and do not keep it.
const NumberFormat& CultureOf(SystemLanguage language) {
    return CultureTable::Current().Find(LanguageUtils::GetCultureCode(language));
}

}  // namespace

std::span<const LanguageUtils::CodeEntry> LanguageUtils::CustomSystemLanguage_Iso639() { return kLanguageCodes; }

std::span<const LanguageUtils::CodeEntry> LanguageUtils::Iso639_CustomSystemLanguage() {
    // Built once, on the first call; the spans handed out stay valid because the vector is static
    // and does not change afterwards.
    static const std::vector<CodeEntry> kReverse = FirstLanguagePerCode();
    return kReverse;
}

std::string_view LanguageUtils::GetCultureCode(SystemLanguage language) {
    for (const CodeEntry& entry : kLanguageCodes) {
        if (entry.language == language) return entry.code;
    }
    return {};
}

SystemLanguage LanguageUtils::GetSystemLanguageFromIso369(std::string_view code, SystemLanguage languageDefault) {
    return ConvertISO639ToSystemLanguageCustom(code).value_or(languageDefault);
}

// Codes must match exactly, case and region included: "zh-TW" is found, "zh" and "zh-tw" are not.
std::optional<SystemLanguage> LanguageUtils::ConvertISO639ToSystemLanguageCustom(std::string_view code) {
    for (const CodeEntry& entry : Iso639_CustomSystemLanguage()) {
        if (entry.code == code) return entry.language;
    }
    return std::nullopt;
}

std::string LanguageUtils::ConvertNumberToCurrency(int number, SystemLanguage language) {
    return CultureOf(language).FormatInteger(number);
}

std::string LanguageUtils::ConvertNumberToCurrency(float number, SystemLanguage language) {
    if (language == SystemLanguage::Japanese) return ConvertNumberToCurrency(engine::Mathf::RoundToInt(number), language);
    return CultureOf(language).Format(number, NumericFormat{});
}

std::string LanguageUtils::ConvertNumberToCurrency(float number, SystemLanguage language, std::string_view formatCustom) {
    std::optional<NumericFormat> format = NumericFormat::Parse(formatCustom);
    if (!format) {
        engine::Log::Warning("LanguageUtils: unsupported number format \"" + std::string(formatCustom) + "\"; \"N\" is used");
        format = NumericFormat{};
    }
    return CultureOf(language).Format(number, *format);
}

}  // namespace Language
