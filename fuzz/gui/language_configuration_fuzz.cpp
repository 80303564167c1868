// The language configuration reader on arbitrary text: no crash, and the supported list and
// the default language read without failing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "gui/language/language_configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto configuration = Language::LanguageConfiguration::Parse(xml, error);
    if (!configuration) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (configuration->LanguagesSupported().size() > configuration->SupportedNames().size()) __builtin_trap();
    (void)configuration->DefaultLanguage();
    return 0;
}
