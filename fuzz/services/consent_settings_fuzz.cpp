// The consent settings asset on arbitrary text: no crash, no exception, and every accepted key
// well formed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/consent/consent_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto settings = ConsentSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (settings && settings->stackConcentKeyForAndroid.size() != 0 && settings->stackConcentKeyForAndroid.size() != 48) {
        std::abort();
    }
    return 0;
}
