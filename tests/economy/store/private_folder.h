#pragma once

#include <filesystem>

#include "engine/io/paths.h"
#include "support/temp_folder.h"

namespace test {

// Points the app's private data folder at a fresh temporary folder while the object lives.
class PrivateFolder {
public:
    PrivateFolder() = default;
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    engine::Paths::Scope m_scope{engine::Paths::Folder::PersistentData, m_folder.path()};
};

}  // namespace test
