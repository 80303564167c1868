// The two promoted-games list readers on arbitrary text: no crash, a refused list names its
// fault and gives no links, and an accepted Android list holds exactly the pairs it counts.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/crosspromotion/cross_promotion_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& read : {CrossPromotionLists::ParseAndroidList(text), CrossPromotionLists::ParseInterstitialList(text)}) {
        if (!read.error.empty() && !read.links.empty()) __builtin_trap();
    }
    const CrossPromotionLists::Result android = CrossPromotionLists::ParseAndroidList(text);
    if (android.error.empty()) {
        std::size_t count = 0;
        const std::string_view head = text.substr(0, text.find('#'));
        std::from_chars(head.data(), head.data() + head.size(), count);
        if (android.links.size() != count) __builtin_trap();
    }
    return 0;
}
