// The ad layer's status message reader on arbitrary text: no crash, and a message or an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/native/ad_status_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto message = AdStatusMessage::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!message && error.empty()) std::abort();
    return 0;
}
