#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/io/paths.h"
#include "support/temp_folder.h"

namespace test {

// The game's data folder seen through links in a temporary folder, with some scenes written in
// place of the real ones (or beside them, when the real one does not exist), made the engine's
// data folder while the object lives. Each stand-in is a scene's JSON text by scene name.
class MirroredData {
public:
    enum class Replace { Always, OnlyMissing };

    MirroredData(const std::map<std::string, std::string>& standInScenes, const Replace replace) {
        namespace fs = std::filesystem;
        const fs::path real = fs::absolute(engine::Paths::DataPath());
        for (const auto& entry : fs::directory_iterator(real)) {
            if (entry.path().filename() != "Scenes") {
                fs::create_directory_symlink(entry.path(), m_folder.File(entry.path().filename()));
            }
        }
        const fs::path scenes = m_folder.File("Scenes");
        fs::create_directory(scenes);
        for (const auto& entry : fs::directory_iterator(real / "Scenes")) {
            fs::create_symlink(entry.path(), scenes / entry.path().filename());
        }
        for (const auto& [name, text] : standInScenes) {
            const fs::path file = scenes / (name + ".json");
            if (fs::exists(file) && replace == Replace::OnlyMissing) continue;
            fs::remove(file);
            std::ofstream(file) << text;
        }
        m_scope.emplace(engine::Paths::Folder::Data, m_folder.path());
    }

private:
    TempFolder m_folder;
    std::optional<engine::Paths::Scope> m_scope;
};

}  // namespace test
