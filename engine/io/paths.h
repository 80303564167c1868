#pragma once

#include <filesystem>

namespace engine {

// The two folders the game reads and writes. Both can be replaced at run time (tests point
// them at temporary folders). Safe to call from any thread.
class Paths {
public:
    // Root of the authored resources: GAME_DATA_DIR when set, else "data".
    static std::filesystem::path DataPath();
    static void SetDataPath(const std::filesystem::path& path);

    // The app's private folder for saves: "$HOME/.local/share/runner" unless set.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    enum class Folder { Data, PersistentData };
    // Points a folder at `path` for the lifetime of the scope, then back to where it was.
    class [[nodiscard]] Scope {
    public:
        Scope(Folder folder, const std::filesystem::path& path);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Folder m_folder;
        std::filesystem::path m_previous;
    };
};

}  // namespace engine
