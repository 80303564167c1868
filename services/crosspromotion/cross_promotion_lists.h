#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/crosspromotion/ad_type.h"

// The two formats of the promoted-games list. Each read gives every pair of links in order, or
// none and the error's text: a malformed list yields no entries at all.
namespace CrossPromotionLists {

struct Link {
    std::string url;
    std::string imageUrl;
};

struct Result {
    std::vector<Link> links;
    std::string error;  // empty on success
};

// The Android ad layer's list: '#'-separated fields, field 0 the decimal count N, then N pairs
// of store link and image link; fields after the last pair are ignored.
Result ParseAndroidList(std::string_view text);

// The remote JSON list: an object whose member "insterstitials" is an array of objects with the
// string members "url" and "imageUrl"; other members are ignored.
Result ParseInterstitialList(std::string_view text);

}  // namespace CrossPromotionLists
