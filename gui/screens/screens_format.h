#pragma once

#include <string>
#include <string_view>

namespace UI {

// `format` with "{0}" and "{1}" replaced by the arguments (for the framework's log lines).
std::string FormatScreenText(std::string_view format, std::string_view first, std::string_view second = {});

}  // namespace UI
