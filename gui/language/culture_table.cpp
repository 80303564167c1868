/*
 * Loads number formats per culture code from a JSON file and hands them out by code. Current reads
 * the file on first use and again when the data path changes; LoadFrom turns any failure into a
 * logged error and an empty table. Find then answers unknown codes with the invariant format, so
 * callers always get a usable one.
 */
#include "gui/language/culture_table.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"
#include "gui/language/language_texts.h"

namespace Language {

namespace {

using Json = nlohmann::json;

// Counted in bytes, not characters: a no-break space alone takes two in UTF-8.
constexpr std::size_t kMaxSeparatorBytes = 8;
constexpr int kMaxDecimalDigits = 15;

// Writes `out` only on success. The group separator may be empty, meaning no grouping mark, but
// the decimal separator may not.
bool ReadSeparator(const Json& entry, const char* name, bool mayBeEmpty, std::string& out, std::string& error) {
    const auto member = entry.find(name);
    if (member == entry.end() || !member->is_string()) return (error = std::string(name) + " is not a text"), false;
    const std::string& text = member->get_ref<const std::string&>();
    if (text.size() > kMaxSeparatorBytes || (text.empty() && !mayBeEmpty)) {
        return (error = std::string(name) + " has a bad length"), false;
    }
    out = text;
    return true;
}

bool ReadFormat(const Json& entry, NumberFormat& format, std::string& error) {
    if (!entry.is_object()) return (error = "not an object"), false;
    if (!ReadSeparator(entry, "groupSeparator", true, format.groupSeparator, error)) return false;
    if (!ReadSeparator(entry, "decimalSeparator", false, format.decimalSeparator, error)) return false;
    const auto digits = entry.find("decimalDigits");
    if (digits == entry.end() || !digits->is_number_integer()) return (error = "decimalDigits is not an integer"), false;
    // Read as long long so that the range check comes before narrowing to int; a huge number is
    // refused instead of wrapping into range.
    const auto value = digits->get<long long>();
    if (value < 0 || value > kMaxDecimalDigits) return (error = "decimalDigits is out of range"), false;
    format.decimalDigits = static_cast<int>(value);
    return true;
}

CultureTable LoadFrom(const std::filesystem::path& file) {
    // Preset for the case where the file cannot be read; when parsing fails, Parse replaces it
    // with its own reason.
    std::string error = "could not read " + file.string();
    std::optional<CultureTable> table;
    if (const std::optional<std::string> text = engine::FileSystem::ReadAllText(file)) table = CultureTable::Parse(*text, error);
    if (table) return std::move(*table);
    engine::Log::Error("Culture number formats: " + error + "; numbers use the invariant format");
    return {};
}

}  // namespace

// All or nothing: one bad culture rejects the whole document, and the error names its code.
std::optional<CultureTable> CultureTable::Parse(std::string_view json, std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // tests.
    const Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return (error = "not a JSON object"), std::nullopt;
    const auto cultures = document.find("cultures");
    if (cultures == document.end() || !cultures->is_object()) return (error = "cultures is not an object"), std::nullopt;
    CultureTable table;
    for (auto entry = cultures->begin(); entry != cultures->end(); ++entry) {
        NumberFormat format;
        if (entry.key().empty()) return (error = "a culture has an empty code"), std::nullopt;
        if (!ReadFormat(entry.value(), format, error)) {
            error = "culture \"" + entry.key() + "\": " + error;
            return std::nullopt;
        }
        table.m_formats.insert_or_assign(entry.key(), std::move(format));
    }
    return table;
}

const CultureTable& CultureTable::Current() {
    static std::filesystem::path s_loadedFrom;
    static CultureTable s_table;
    const std::filesystem::path file = engine::Paths::DataPath() / LanguageTexts::kCulturesFile;
    if (file != s_loadedFrom) {
        s_table = LoadFrom(file);
        // Recorded even after a failed load, so the error is logged once per path, not on every
        // call. A reload replaces the table's contents, so don't hold on to a format obtained from
        // Find across a path change.
        s_loadedFrom = file;
    }
    return s_table;
}

// Looks up the code as given; no shorter code is tried, so "es-MX" does not fall back to "es".
const NumberFormat& CultureTable::Find(std::string_view code) const {
    static const NumberFormat kInvariant;
    const auto found = m_formats.find(code);
    return found == m_formats.end() ? kInvariant : found->second;
}

}  // namespace Language
