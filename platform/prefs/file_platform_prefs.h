#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/prefs/platform_prefs.h"

namespace platform {

// The platform store kept in a JSON file, loaded on first use and written atomically by Save.
// A file that exists but cannot be read is never overwritten: changes then stay in memory
// and Save reports failure.
class FilePlatformPrefs final : public IPlatformPrefs {
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;

    // An empty path means "<persistent data path>/platform_prefs.json", resolved when loading.
    explicit FilePlatformPrefs(std::filesystem::path path = {});

    // The process-wide store, at the default path.
    static FilePlatformPrefs& Default();

    // Points the store at another file and forgets what was loaded (unsaved changes included).
    void SetPath(std::filesystem::path path);

    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key, int defaultValue) override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

private:
    enum class LoadState { NotLoaded, Loaded, Unreadable };

    void EnsureLoaded();
    void Store(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key);

    std::filesystem::path m_path;
    // Where the loaded table came from and goes back to.
    std::filesystem::path m_loadedPath;
    LoadState m_state = LoadState::NotLoaded;
    Table m_values;
};

}  // namespace platform
