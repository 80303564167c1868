#pragma once

#include <string_view>

// The objective counters' own texts.
namespace ObjectiveTexts {

// The child of a module whose children are the streets a well counter watches.
inline constexpr std::string_view kStreetsChild = "Streets";

}  // namespace ObjectiveTexts
