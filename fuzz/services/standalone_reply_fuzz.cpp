// The standalone remote-properties reply reader on arbitrary text: no crash and no read past
// the tokens, whatever group the reply ends in.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/prefs/file_platform_prefs.h"
#include "services/analytics/kx_server_standalone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A store that is never loaded from nor written to disk.
    static const bool detached = [] {
        platform::FilePlatformPrefs::Default().SetPath(std::filesystem::temp_directory_path() / "no-such-folder" / "p.json");
        return true;
    }();
    (void)detached;
    KxServerStandalone::ParseReply(std::string_view(reinterpret_cast<const char*>(data), size));
    platform::FilePlatformPrefs::Default().DeleteAll();
    return 0;
}
