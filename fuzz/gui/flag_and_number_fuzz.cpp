// Remote "<truth value>;<int>" texts: no crash, a parsed text has exactly two parts, and the
// parsed value written back reads the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gui/widgets/menu/flag_and_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<FlagAndNumber> parsed = FlagAndNumber::Parse(text);
    if (!parsed) return 0;
    if (FlagAndNumber::PartCount(text) != 2) __builtin_trap();
    const std::string written = std::string(parsed->flag ? "true" : "false") + ";" + std::to_string(parsed->number);
    if (FlagAndNumber::Parse(written) != parsed) __builtin_trap();
    return 0;
}
