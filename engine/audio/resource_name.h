#pragma once

#include <string>
#include <string_view>

namespace engine {

// The default name of an asset loaded from a resource path: its last segment.
inline std::string ResourceName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace engine
