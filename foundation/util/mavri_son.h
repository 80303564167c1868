#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace KxLib {

// Reader and writer of the short key=value texts of the native layers and of the matchmaking
// service's replies ("network=0", "loaded=false", "a=[x,y=1],b=2"). "=" splits a key from its
// value, "," splits pairs, one pair of brackets quotes a value (deeper brackets stay in it).
// Nothing is escaped or trimmed by the readers and writers; a caller that wants delimiters inside
// a value applies Encode and Decode itself. Any text gives a result; nothing fails.
class MavriSON {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    MavriSON() = delete;

    // The pairs of `data`; a later pair with the same key replaces the earlier value. A key is
    // stored with the empty value as soon as its "=" is read, and the last pair needs no
    // closing comma; text left over after a closing bracket or a separator is dropped.
    static Dictionary Parse(std::string_view data);
    // The bracketed items of `data` in reading order; text outside brackets other than ","
    // opens the next item, and text after the last closing bracket is dropped.
    static std::vector<std::string> ParseArray(std::string_view data);
    // Parse of every item of ParseArray(data), in order.
    static std::vector<Dictionary> ParseArrayMap(std::string_view data);
    // Parse of `data` without its first and last character (the brackets Encapsulate adds);
    // empty for a text shorter than 2.
    static Dictionary Descapsulate(std::string_view data);
    // Replaces every "%091", then "%093", "%044" and "%061" by "[", "]", "," and "=".
    static std::string Decode(std::string_view data);

    // "key=value".
    static std::string SerializeKeyValue(std::string_view key, std::string_view value);
    // The pairs in the map's order joined with ",".
    static std::string Serialize(const Dictionary& values);
    // Wraps every item of `items` in brackets in place and answers "[" + the items joined with
    // "," + "]": a, b gives [[a],[b]] and leaves [a], [b] in `items`.
    static std::string SerializeArray(std::vector<std::string>& items);
    // SerializeArray of the Serialize text of each map.
    static std::string SerializeArrayMap(const std::vector<Dictionary>& maps);
    // "[" + Serialize(values) + "]", and "[" + text + "]".
    static std::string Encapsulate(const Dictionary& values);
    static std::string Encapsulate(std::string_view text);
    // Replaces every "[", then "]", "," and "=" by "%091", "%093", "%044" and "%061".
    static std::string Encode(std::string_view data);
};

}  // namespace KxLib
