#include "platform/remote_config/built_in_remote_defaults.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"

namespace platform {

RemoteDefaults BuiltInRemoteDefaults::Load(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(path);
    if (!text) {
        engine::Log::Error("Remote config defaults missing: " + path.string());
        return {};
    }
    RemoteDefaultsParse parsed = ParseRemoteDefaults(*text);
    if (!parsed.defaults) {
        engine::Log::Error("Remote config defaults refused (" + path.string() + "): " + parsed.error);
        return {};
    }
    return std::move(*parsed.defaults);
}

const RemoteDefaults& BuiltInRemoteDefaults::Get() {
    // Keyed by file so that a test pointing the data folder elsewhere gets that folder's table;
    // entries are never removed, so the references handed out stay valid.
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::unique_ptr<const RemoteDefaults>> loaded;
    const std::filesystem::path path = engine::Paths::DataPath() / kResourcePath;
    const std::lock_guard lock(mutex);
    std::unique_ptr<const RemoteDefaults>& slot = loaded[path];
    if (!slot) slot = std::make_unique<const RemoteDefaults>(Load(path));
    return *slot;
}

}  // namespace platform
