// A remote or stored day text read into a prize set on arbitrary text: no crash, a text without
// exactly six ";" fields leaves the set as it was, and the set's own text reads back the same
// unless it holds a subnormal quantity (the text keeps seven significant digits, more than such
// a quantity has, so its digits change once on the way back).
#include <algorithm>
#include <cmath>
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

bool HasSubnormalQuantity(const ZK::UI::DailyGiftPrize::Prize& prize) {
    const auto subnormal = [](const float quantity) { return std::fpclassify(quantity) == FP_SUBNORMAL; };
    return std::ranges::any_of(prize.currencyPrize, subnormal, &ZK::UI::DailyGiftPrize::CurrencyPrize::quantity) ||
           std::ranges::any_of(prize.products, subnormal, &ZK::UI::DailyGiftPrize::ProductPrize::quantity) ||
           subnormal(prize.boardRandom.prizeAlternative.quantity);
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
    if (!HasSubnormalQuantity(again) && again.Serialize() != after) __builtin_trap();
    return 0;
}
