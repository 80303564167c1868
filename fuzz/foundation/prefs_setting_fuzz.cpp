// The store's setting asset parser on arbitrary text: no crash, and an accepted file name is
// always a plain name inside the save folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "foundation/prefs/file_player_prefs_setting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto setting = FilePlayerPrefsSetting::Parse(text)) {
        const std::string& name = setting->fileName;
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) __builtin_trap();
    }
    return 0;
}
