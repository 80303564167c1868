#include "foundation/util/mavri_son.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace KxLib {

namespace {

constexpr char kAssign = '=';
constexpr char kSeparator = ',';
constexpr char kOpen = '[';
constexpr char kClose = ']';

bool IsSpecial(const char c) { return c == kAssign || c == kSeparator || c == kOpen || c == kClose; }

// Whether a byte of `word` is `c` (exact: borrows start only at a matching byte).
constexpr bool HasByte(const std::uint64_t word, const char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return ((x - kOnes) & ~x & kHighBits) != 0;
}

// The index of the first delimiter at or after `from`, or the size of `data`. Eight bytes are
// tested at a time: replies are mostly long runs of data characters.
std::size_t NextSpecial(const std::string_view data, std::size_t from) {
    for (std::uint64_t word = 0; from + sizeof word <= data.size(); from += sizeof word) {
        std::memcpy(&word, data.data() + from, sizeof word);
        if (HasByte(word, kAssign) || HasByte(word, kSeparator) || HasByte(word, kOpen) || HasByte(word, kClose)) break;
    }
    while (from < data.size() && !IsSpecial(data[from])) ++from;
    return from;
}

// The escapes of the four delimiters, in the order Encode and Decode apply them.
struct Escape {
    std::string_view plain;
    std::string_view escaped;
};
constexpr Escape kEscapes[] = {{"[", "%091"}, {"]", "%093"}, {",", "%044"}, {"=", "%061"}};

std::string ReplaceAll(std::string text, const std::string_view from, const std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string JoinWithSeparator(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (&item != &items.front()) text.push_back(kSeparator);
        text += item;
    }
    return text;
}

}  // namespace

MavriSON::Dictionary MavriSON::Parse(const std::string_view data) {
    Dictionary result;
    // Wide enough that no text can overflow it.
    std::ptrdiff_t depth = 0;
    // The entry of the current key, end() while there is none; its key may be the empty one.
    auto key = result.end();
    const auto keyIsEmpty = [&] { return key == result.end() || key->first.empty(); };
    // The current key's entry, the empty key's when there is none.
    const auto keyEntry = [&] { return key != result.end() ? key : result.try_emplace(std::string()).first; };
    // Sized once for the whole text; values are copied out so that it keeps its room.
    std::string buffer;
    buffer.reserve(data.size());
    std::size_t i = 0;
    while (i < data.size()) {
        const char c = data[i];
        if (!IsSpecial(c)) {
            // A run of data characters goes in at once; the text's last character commits the value.
            const std::size_t end = NextSpecial(data, i + 1);
            buffer.append(data.substr(i, end - i));
            if (end == data.size() && !keyIsEmpty()) key->second.assign(buffer);
            i = end;
            continue;
        }
        ++i;
        if (c == kAssign && depth == 0) {
            const auto [entry, added] = result.try_emplace(buffer);
            if (!added) entry->second.clear();
            key = entry;
            buffer.clear();
        } else if (c == kSeparator && depth == 0) {
            if (!keyIsEmpty()) key->second.assign(buffer);
            key = result.end();
            buffer.clear();
        } else if (c == kOpen) {
            // The outer pair of brackets only quotes the value.
            if (++depth >= 2) buffer.push_back(c);
        } else if (c == kClose) {
            if (--depth == 0) {
                keyEntry()->second.assign(buffer);
                key = result.end();
                buffer.clear();
            } else {
                buffer.push_back(c);
            }
        } else {
            // "=" or "," inside brackets, or below depth 0: data, never the committing last one.
            buffer.push_back(c);
        }
    }
    return result;
}

std::vector<std::string> MavriSON::ParseArray(const std::string_view data) {
    std::vector<std::string> result;
    std::ptrdiff_t depth = 0;
    std::string buffer;
    for (const char c : data) {
        if (c == kSeparator && depth == 0) continue;
        if (c == kOpen) {
            if (++depth >= 2) buffer.push_back(c);
        } else if (c == kClose && depth == 1) {
            result.push_back(std::exchange(buffer, {}));
            depth = 0;
        } else if (c == kClose) {
            --depth;
            buffer.push_back(c);
        } else {
            buffer.push_back(c);
        }
    }
    return result;
}

std::vector<MavriSON::Dictionary> MavriSON::ParseArrayMap(const std::string_view data) {
    std::vector<Dictionary> result;
    for (const std::string& item : ParseArray(data)) result.push_back(Parse(item));
    return result;
}

MavriSON::Dictionary MavriSON::Descapsulate(const std::string_view data) {
    if (data.size() < 2) return {};
    return Parse(data.substr(1, data.size() - 2));
}

std::string MavriSON::Decode(const std::string_view data) {
    std::string text(data);
    for (const Escape& escape : kEscapes) text = ReplaceAll(std::move(text), escape.escaped, escape.plain);
    return text;
}

std::string MavriSON::Encode(const std::string_view data) {
    std::string text(data);
    for (const Escape& escape : kEscapes) text = ReplaceAll(std::move(text), escape.plain, escape.escaped);
    return text;
}

std::string MavriSON::SerializeKeyValue(const std::string_view key, const std::string_view value) {
    std::string text;
    text.reserve(key.size() + value.size() + 1);
    text.append(key).push_back(kAssign);
    return text.append(value);
}

std::string MavriSON::Serialize(const Dictionary& values) {
    std::vector<std::string> pairs;
    pairs.reserve(values.size());
    for (const auto& [key, value] : values) pairs.push_back(SerializeKeyValue(key, value));
    return JoinWithSeparator(pairs);
}

std::string MavriSON::SerializeArray(std::vector<std::string>& items) {
    for (std::string& item : items) item = Encapsulate(item);
    return Encapsulate(JoinWithSeparator(items));
}

std::string MavriSON::SerializeArrayMap(const std::vector<Dictionary>& maps) {
    std::vector<std::string> items;
    items.reserve(maps.size());
    for (const Dictionary& values : maps) items.push_back(Serialize(values));
    return SerializeArray(items);
}

std::string MavriSON::Encapsulate(const Dictionary& values) { return Encapsulate(Serialize(values)); }

std::string MavriSON::Encapsulate(const std::string_view text) {
    std::string wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped.push_back(kOpen);
    wrapped.append(text).push_back(kClose);
    return wrapped;
}

}  // namespace KxLib
