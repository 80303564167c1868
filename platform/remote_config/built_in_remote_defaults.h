#pragma once

#include <filesystem>
#include <string_view>

#include "platform/remote_config/remote_defaults.h"

namespace platform {

// The app's built-in remote defaults, shipped as "RemoteConfig/Defaults.json" in the data
// folder. Loaded once per data folder and kept; a missing or refused file is logged as an error
// and reads as an empty table. Safe to call from any thread.
class BuiltInRemoteDefaults {
public:
    static constexpr std::string_view kResourcePath = "RemoteConfig/Defaults.json";

    static const RemoteDefaults& Get();
    // The table in the file at `path`, loaded and logged as Get does (used by Get; tests load
    // files of their own).
    static RemoteDefaults Load(const std::filesystem::path& path);
};

}  // namespace platform
