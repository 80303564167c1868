/*
 * Fills numbered placeholders in localised texts and turns written line-break escapes into real
 * ones. AppendComposite scans from brace to brace, copying the plain text between them; ItemReader
 * parses what follows an opening brace, and AppendAligned writes the value and pads it. Parsing
 * has no effect on the output, so a failed item can simply be copied through as text.
 */
#include "gui/language/composite_format.h"

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"

namespace Language {

namespace {

// Bounds that keep a text from asking for huge paddings.
constexpr int kMaxIndex = 999999;
constexpr int kMaxAlignment = 1000;

// The format is a view into the text being parsed, so an Item must not outlive that text.
struct Item {
    int index = 0;
    int alignment = 0;
    std::string_view format;
    std::size_t end = 0;  // one past the closing brace
};

// A single-use cursor: a failed Read leaves it partway through the item, so the caller keeps its
// own position and builds a new reader for each brace.
class ItemReader {
public:
    ItemReader(std::string_view text, std::size_t at) : m_text(text), m_at(at) {}

    // The item opened by the brace before `at`; nullopt when malformed.
    std::optional<Item> Read() {
        Item item;
        if (!Number(kMaxIndex, item.index)) return std::nullopt;
        SkipSpaces();
        if (Take(',')) {
            SkipSpaces();
            const bool left = Take('-');
            if (!Number(kMaxAlignment, item.alignment)) return std::nullopt;
            if (left) item.alignment = -item.alignment;
            SkipSpaces();
        }
        if (Take(':')) {
            // A format stops at either brace, so it cannot contain one; stopping at an opening
            // brace makes the item malformed.
            const std::size_t start = m_at;
            while (m_at < m_text.size() && m_text[m_at] != '}' && m_text[m_at] != '{') ++m_at;
            item.format = m_text.substr(start, m_at - start);
        }
        if (!Take('}')) return std::nullopt;
        item.end = m_at;
        return item;
    }

private:
    // Needs at least one digit, so "{}" fails. Checking the limit after each digit stops long
    // numbers before the int can overflow: 1000 passes as an alignment, 1001 does not.
    bool Number(int max, int& out) {
        const std::size_t start = m_at;
        out = 0;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
            out = out * 10 + (m_text[m_at] - '0');
            if (out > max) return false;
            ++m_at;
        }
        return m_at > start;
    }
    void SkipSpaces() {
        while (m_at < m_text.size() && m_text[m_at] == ' ') ++m_at;
    }
    bool Take(char c) {
        if (m_at >= m_text.size() || m_text[m_at] != c) return false;
        ++m_at;
        return true;
    }

    std::string_view m_text;
    std::size_t m_at;
};

// Characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte "é" counts
    // once.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Writes the value first, then measures what was added, since its length is unknown beforehand.
// For a value rendered as "42", alignment 5 puts three spaces before it and -5 puts three after;
// longer values are never cut.
void AppendAligned(std::string& out, const FormatValue& value, const Item& item) {
    const std::size_t start = out.size();
    value.AppendTo(out, item.format);
    const std::size_t width = static_cast<std::size_t>(std::abs(item.alignment));
    const std::size_t length = CharacterCount(std::string_view(out).substr(start));
    if (length >= width) return;
    if (item.alignment > 0) {
        out.insert(start, width - length, ' ');
    } else {
        out.append(width - length, ' ');
    }
}

}  // namespace

bool AppendComposite(std::string& out, std::string_view format, std::span<const FormatValue> values) {
    bool complete = true;
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t brace = format.find_first_of("{}", at);
        if (brace == std::string_view::npos) {
            out += format.substr(at);
            break;
        }
        out += format.substr(at, brace - at);
        // Doubled braces are tested before items, so "{{0}}" yields the literal "{0}" and reads no
        // value.
        const bool doubled = brace + 1 < format.size() && format[brace + 1] == format[brace];
        if (doubled) {
            out += format[brace];
            at = brace + 2;
            continue;
        }
        if (format[brace] == '{') {
            const std::optional<Item> item = ItemReader(format, brace + 1).Read();
            if (item && item->index < static_cast<int>(values.size())) {
                AppendAligned(out, values[static_cast<std::size_t>(item->index)], *item);
                at = item->end;
                continue;
            }
            // A well-formed item without a value is copied whole, which keeps its closing brace
            // from being scanned again as a lone one.
            if (item) {
                out += format.substr(brace, item->end - brace);
                at = item->end;
                complete = false;
                continue;
            }
        }
        // For a malformed item only the brace is copied; scanning resumes right after it, so valid
        // items further on are still filled.
        out += format[brace];
        at = brace + 1;
        complete = false;
    }
    if (!complete) {
        engine::Log::Warning("Localised text \"" + std::string(format) + "\" has placeholders that " +
                             std::to_string(values.size()) + " value(s) cannot fill; they are left as written");
    }
    return complete;
}

void ReplaceEscapedLineBreaks(std::string& text) {
    // The write position never passes the read position, because two characters become one; that
    // makes the in-place rewrite possible.
    std::size_t write = 0;
    for (std::size_t read = 0; read < text.size(); ++read) {
        if (text[read] == '\\' && read + 1 < text.size() && text[read + 1] == 'n') {
            text[write++] = '\n';
            ++read;
        } else {
            text[write++] = text[read];
        }
    }
    text.resize(write);
}

}  // namespace Language
