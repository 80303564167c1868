/*
 * Ties a uniquely named folder on disk to an object's lifetime.
 */
#include "temporary_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return;
    // mkdtemp rewrites the X's in place, so the pattern must be a writable string.
    std::string pattern = (base / "runner-save-XXXXXX").string();
    if (mkdtemp(pattern.data())) m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
}
