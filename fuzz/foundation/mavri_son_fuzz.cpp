// The key=value reader of the native layers' messages and the matchmaker's replies on arbitrary
// text: no crash, and every result can only hold what the text spells (each entry needs an "="
// or a closing bracket, each list item a closing bracket); Decode undoes Encode on any text
// without "%".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/util/mavri_son.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto count = [&text](char c) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), c)); };
    const KxLib::MavriSON::Dictionary values = KxLib::MavriSON::Parse(text);
    if (values.size() > count('=') + count(']')) __builtin_trap();
    for (const auto& [key, value] : values) {
        if (key.size() + value.size() > text.size()) __builtin_trap();
    }
    if (KxLib::MavriSON::ParseArray(text).size() > count(']')) __builtin_trap();
    if (KxLib::MavriSON::ParseArrayMap(text).size() > count(']')) __builtin_trap();
    if (KxLib::MavriSON::Descapsulate(text).size() > count('=') + count(']')) __builtin_trap();
    if (count('%') == 0 && KxLib::MavriSON::Decode(KxLib::MavriSON::Encode(text)) != text) __builtin_trap();
    return 0;
}
