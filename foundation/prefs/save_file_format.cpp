/*
 * Converts the store's table to and from JSON text of one fixed shape, an object whose single
 * member "data" holds flat key-value pairs. Parse streams the text through a reader that tracks
 * its place with a stage and fills the model directly, refusing everything outside that shape.
 * Serialize walks the model in table order and writes compact text. The two sides must agree on
 * number forms, because a point or an exponent is what tells a real from an integer.
 */
#include "foundation/prefs/save_file_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using Model = FilePlayerPrefs::FilePlayerPrefsModel;

namespace {

using Json = nlohmann::json;

// AppendDouble writes these texts and NonFiniteReal compares against them, so both directions
// share one spelling.
constexpr std::string_view kNaNText = "NaN";
constexpr std::string_view kInfinityText = "Infinity";
constexpr std::string_view kMinusInfinityText = "-Infinity";

// SAX reader of the one accepted shape. Returning false from a callback stops the parse.
class SaveFileReader {
public:
    bool null() { return false; }
    bool boolean(bool value) { return TakeValue(value); }
    bool number_integer(Json::number_integer_t value) { return TakeValue(std::int64_t{value}); }
    bool number_unsigned(Json::number_unsigned_t value) {
        // The table holds signed values, so 9223372036854775807 is the largest accepted; one more
        // would not fit.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        return TakeValue(static_cast<std::int64_t>(value));
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        // The JSON reader turns integers too large for 64 bits into reals; those stay out.
        if (text.find_first_of(".eE") == std::string::npos) return false;
        return TakeValue(value);
    }
    bool string(Json::string_t& value) { return TakeValue(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) {
        switch (m_stage) {
            case Stage::BeforeRoot: m_stage = Stage::RootKey; return true;
            case Stage::DataValue: m_stage = Stage::EntryKey; return true;
            // This also refuses an object as an entry's value, which keeps the table flat.
            default: return false;
        }
    }
    bool key(Json::string_t& key) {
        // A second "data" member fails here because of m_sawData, and any other root key fails at
        // the stage test below.
        if (m_stage == Stage::RootKey && key == "data" && !m_sawData) {
            m_sawData = true;
            m_stage = Stage::DataValue;
            return true;
        }
        if (m_stage != Stage::EntryKey) return false;
        m_key = std::move(key);
        m_stage = Stage::EntryValue;
        return true;
    }
    bool end_object() {
        // The inner object may close when a key could follow, so an empty "data" object is
        // accepted.
        if (m_stage == Stage::EntryKey) {
            m_stage = Stage::RootKey;
            return true;
        }
        // Requiring m_sawData refuses a root object with no members.
        if (m_stage == Stage::RootKey && m_sawData) {
            m_stage = Stage::Done;
            return true;
        }
        return false;
    }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool complete() const { return m_stage == Stage::Done; }
    Model& model() { return m_model; }

private:
    // For {"data":{"a":1}} the stage goes from BeforeRoot to RootKey, DataValue, EntryKey and
    // EntryValue, back to EntryKey after the 1, then to RootKey and Done as the two objects close.
    enum class Stage { BeforeRoot, RootKey, DataValue, EntryKey, EntryValue, Done };

    bool TakeValue(Model::Value value) {
        if (m_stage != Stage::EntryValue) return false;
        // Set replaces in place, so a key repeated in the text keeps its first position and takes
        // its last value.
        m_model.Set(m_key, std::move(value));
        m_stage = Stage::EntryKey;
        return true;
    }

    Stage m_stage = Stage::BeforeRoot;
    bool m_sawData = false;
    std::string m_key;
    Model m_model;
};

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not valid.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // These bounds apply to the second byte only; the lead bytes below narrow them.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // A smaller second byte would be an overlong form of a shorter sequence; 0xF0 has the same
        // rule below.
        if (lead == 0xE0) low = 0xA0;
        // Larger second bytes would encode UTF-16 surrogates, which UTF-8 does not allow.
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // Larger second bytes would go beyond U+10FFFF, the last code point.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // This must come before the bytes after the lead are read, or a sequence cut off at the end
    // would be read past the text.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

bool NeedsCare(unsigned char c) { return c < 0x20 || c == '"' || c == '\\' || c >= 0x80; }

void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // Finds the run of characters that need no escape, so it can be copied in one append.
        std::size_t plain = i;
        while (plain < text.size() && !NeedsCare(static_cast<unsigned char>(text[plain]))) ++plain;
        out.append(text, i, plain - i);
        i = plain;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // The JSON reader refuses invalid UTF-8, so one bad byte written as it is would make
            // the whole text unreadable. Each bad byte becomes one replacement character: E2 82
            // followed by "A" gives two of them and then the "A".
            const std::size_t length = Utf8SequenceLength(text, i);
            out.append(length == 0 ? std::string_view("\\ufffd") : text.substr(i, length));
            i += length == 0 ? 1 : length;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
        }
        ++i;
    }
    out += '"';
}

// Shortest round-trip digits; fixed notation for exponents -4 to 14, scientific beyond, so
// a large value is not padded with zeros. A point is added where neither is written.
void AppendDouble(std::string& out, double value) {
    // JSON has no numerals for these values, so they are written as strings. Parse returns them as
    // strings too, and NonFiniteReal turns such a text back into a real.
    if (!std::isfinite(value)) {
        out += '"';
        out += std::isnan(value) ? kNaNText : value > 0 ? kInfinityText : kMinusInfinityText;
        out += '"';
        return;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(scientific.find('e') + 1);
    // from_chars takes no plus sign, so it is skipped: "1e+20" gives 20, while "1.5e-07" gives -7.
    std::from_chars(exponentText.data() + (exponentText.front() == '+'), exponentText.data() + exponentText.size(),
                    exponent);
    if (exponent < -4 || exponent >= 15) {
        out += scientific;
        return;
    }
    // This overwrites the buffer that the scientific view points into, so that view must not be
    // used from here on. The exponent test above keeps the fixed form short enough for the buffer;
    // 1e300 would need 301 digits.
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string_view fixed(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += fixed;
    // Without the suffix 2.0 would be written as "2" and come back as an integer.
    if (fixed.find('.') == std::string_view::npos) out += ".0";
}

void AppendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendValue(std::string& out, const Model::Value& value) {
    if (const auto* const integer = std::get_if<std::int64_t>(&value)) {
        AppendInteger(out, *integer);
    } else if (const auto* const real = std::get_if<double>(&value)) {
        AppendDouble(out, *real);
    } else if (const auto* const flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else {
        AppendString(out, std::get<std::string>(value));
    }
}

}  // namespace

std::optional<Model> SaveFileFormat::Parse(std::string_view text) {
    SaveFileReader reader;
    // The parser is strict by default, so anything but whitespace after the root object also
    // fails.
    if (!Json::sax_parse(text.begin(), text.end(), &reader) || !reader.complete()) return std::nullopt;
    return std::move(reader.model());
}

std::string SaveFileFormat::Serialize(const Model& model) {
    std::string out;
    // The size is only an estimate that saves reallocations; longer output still grows the string.
    out.reserve(64 + model.data().size() * 32);
    out += "{\"data\":{";
    bool first = true;
    for (const auto& [key, value] : model.data()) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        AppendValue(out, value);
    }
    out += "}}";
    return out;
}

// The match is exact and case-sensitive, so "nan" or "+Infinity" gives no value.
std::optional<double> SaveFileFormat::NonFiniteReal(const std::string_view text) {
    if (text == kNaNText) return std::numeric_limits<double>::quiet_NaN();
    if (text == kInfinityText) return std::numeric_limits<double>::infinity();
    if (text == kMinusInfinityText) return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}
