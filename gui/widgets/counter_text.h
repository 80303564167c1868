#pragma once

#include <string>

// Numbers as the counters show them, in the culture of the current language.
namespace CounterText {

// Group separators, no decimals ("N0").
std::string Whole(float value);
std::string Whole(int value);

}  // namespace CounterText
