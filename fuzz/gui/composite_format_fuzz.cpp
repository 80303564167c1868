// Composite formatting of table texts on arbitrary text with two values: no crash, and a text
// without braces comes out unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "gui/language/composite_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const std::vector<Language::FormatValue> values = {1234567, "runner"};
    std::string out;
    const bool complete = Language::AppendComposite(out, text, values);
    if (text.find_first_of("{}") == std::string_view::npos && (!complete || out != text)) __builtin_trap();
    Language::ReplaceEscapedLineBreaks(out);
    return 0;
}
