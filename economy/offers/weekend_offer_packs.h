#pragma once

#include <string_view>

// The weekend packs; the names of the non-empty values are the packs' product ids.
enum class WeekendOfferPacks { Empty = 0, WeekendOfferPack1 = 1, WeekendOfferPack2 = 2, WeekendOfferPack3 = 3, WeekendOfferPack4 = 4 };

namespace WeekendOfferPackNames {

inline constexpr std::string_view kNames[] = {"Empty", "WeekendOfferPack1", "WeekendOfferPack2", "WeekendOfferPack3",
                                              "WeekendOfferPack4"};

inline std::string_view NameOf(const WeekendOfferPacks pack) { return kNames[static_cast<int>(pack)]; }

// Empty for a name that is none of them.
inline WeekendOfferPacks FromName(const std::string_view name) {
    for (int i = 1; i < static_cast<int>(std::size(kNames)); ++i) {
        if (kNames[i] == name) return static_cast<WeekendOfferPacks>(i);
    }
    return WeekendOfferPacks::Empty;
}

}  // namespace WeekendOfferPackNames
