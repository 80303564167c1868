// A remote or stored day text read into a prize set on arbitrary text: no crash, a text without
// exactly six ";" fields leaves the set as it was, and the set's own text reads back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "screens/daily_gift/daily_gift_prize.h"

namespace {

ZK::UI::DailyGiftPrize::Prize Sample() {
    ZK::UI::DailyGiftPrize::Prize prize;
    prize.currencyPrize = {{CurrencyType::virtualCoin, 1.0f}};
    prize.products = {{"a", 2.0f}, {"b", 3.0f}, {"c", 4.0f}};
    prize.boardRandom.prizeAlternative = {CurrencyType::virtualCoin, 6.0f};
    return prize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ZK::UI::DailyGiftPrize::Prize prize = Sample();
    const std::string before = prize.Serialize();
    prize.Deserialize(text);
    const std::string after = prize.Serialize();
    if (std::count(text.begin(), text.end(), ';') != 5 && after != before) __builtin_trap();
    ZK::UI::DailyGiftPrize::Prize again = Sample();
    again.Deserialize(after);
    if (again.Serialize() != after) __builtin_trap();
    return 0;
}
