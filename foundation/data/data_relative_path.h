#pragma once

#include <string_view>

// True for a resource path that stays inside the data folder: relative, "/"-separated, without
// empty, "." or ".." segments, backslashes or NUL characters.
bool IsDataRelativePath(std::string_view path);
