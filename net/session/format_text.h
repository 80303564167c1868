#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The pattern with "{0}", "{1}", ... replaced by the values in order; a placeholder without a
// value stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values);
