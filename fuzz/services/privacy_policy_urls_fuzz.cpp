// The privacy-policy address table on arbitrary text: no crash, no exception, and an address
// only from a parsed table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/consent/privacy_policy_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto urls = PrivacyPolicyUtil::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (urls) {
        (void)PrivacyPolicyUtil::UrlFor(*urls, "Japanese");
        (void)PrivacyPolicyUtil::UrlFor(*urls, "");
    }
    return 0;
}
