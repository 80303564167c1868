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
    DataFolder() : m_previous(engine::Paths::DataPath()) { engine::Paths::SetDataPath(m_folder.path()); }
    ~DataFolder() { engine::Paths::SetDataPath(m_previous); }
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
    std::filesystem::path m_previous;
};

}  // namespace test
