/*
 * Gathers a product's store identifiers into one array and tests whether at least one is filled
 * in.
 */
#include "economy/store/iap_id_provider.h"

#include <algorithm>

namespace KxLib::IAP {

std::array<std::string, 5> IAPIdProvider::all() const { return {googlePlay, itunes, amazon, samsung, windowsStore}; }

bool IAPIdProvider::AnyValidId() const {
    // Pointers let the test run without copying the strings.
    const std::array<const std::string*, 5> ids{&googlePlay, &itunes, &amazon, &samsung, &windowsStore};
    return std::any_of(ids.begin(), ids.end(), [](const std::string* id) { return !id->empty(); });
}

}  // namespace KxLib::IAP
