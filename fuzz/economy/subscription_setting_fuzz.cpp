// The "subscription_setting" remote text reader on arbitrary text: no crash, a refused text
// names its fault, and an accepted one holds a finite multiplier.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/remote/subscription_setting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SubscriptionSettingParse parse = ParseSubscriptionSetting(text);
    if (!parse.setting) {
        if (parse.error.empty()) __builtin_trap();
        return 0;
    }
    if (!std::isfinite(parse.setting->iapMultiplier)) __builtin_trap();
    return 0;
}
