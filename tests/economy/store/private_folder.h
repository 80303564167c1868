#pragma once

#include <filesystem>

#include "engine/io/paths.h"
#include "support/temp_folder.h"

namespace test {

// Points the app's private data folder at a fresh temporary folder while the object lives.
class PrivateFolder {
public:
    PrivateFolder() : m_previous(engine::Paths::PersistentDataPath()) {
        engine::Paths::SetPersistentDataPath(m_folder.path());
    }
    ~PrivateFolder() { engine::Paths::SetPersistentDataPath(m_previous); }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    std::filesystem::path m_previous;
};

}  // namespace test
