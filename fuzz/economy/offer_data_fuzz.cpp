// A stored offer text read into a record on arbitrary text: no crash, a refused text leaves the
// record as it was, and an accepted one reads back the same from its own text (durations are
// written to 15 digits, so one that rounds past the largest double is the one exception).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/offers/offer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Offer offer("id", 7.0);
    if (!offer.Deserialize(text)) {
        if (offer.duration() != 7.0 || offer.isInializated() || offer.dateStart() != 0) __builtin_trap();
        return 0;
    }
    Offer again("id");
    if (!again.Deserialize(offer.Serialize())) {
        if (std::fabs(offer.duration()) < 1e307) __builtin_trap();
        return 0;
    }
    if (again.dateStart() != offer.dateStart() || again.dateFinish() != offer.dateFinish() ||
        again.isInializated() != offer.isInializated()) {
        __builtin_trap();
    }
    return 0;
}
