#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/paths.h"
#include "support/temp_folder.h"

namespace test {

// A temporary data folder that the engine reads resources from while the object lives.
class DataFolder {
public:
    DataFolder() = default;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    void Write(const std::string& relativePath, const std::string& text) const {
        const std::filesystem::path file = m_folder.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& path() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    engine::Paths::Scope m_scope{engine::Paths::Folder::Data, m_folder.path()};
};

}  // namespace test
