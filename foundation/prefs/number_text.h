#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers typed into the debug panels, and numbers shown there.
namespace NumberText {

// Nullopt unless the whole text (surrounding spaces aside) is one number of the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// The shortest text that reads back to the same float.
std::string FormatFloat(float value);

}  // namespace NumberText
