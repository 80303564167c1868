#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace KxLib {

// Reader of the short key=value texts of the native layers ("network=0", "loaded=false",
// "a=[x,y=1],b=2"). "=" splits a key from its value, "," splits pairs, one pair of brackets
// quotes a value (deeper brackets stay in it). Nothing is escaped or trimmed. Any text gives a
// result; nothing fails.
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
};

}  // namespace KxLib
