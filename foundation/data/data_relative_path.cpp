/*
 * Checks a path by its text alone, first for forbidden characters and then segment by segment,
 * without touching the file system.
 */
#include "foundation/data/data_relative_path.h"

bool IsDataRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        // "a/../b" fails on its second segment, "a//b" on the empty one.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return true;
}
