#pragma once

#include <cstdint>
#include <string>

// The count-down of a timed offer from its span in ticks: "{0}d {1}h" while whole days are left,
// else "{0}h {1}m" while hours are, else "{0}m {1}s" while minutes or seconds are, else (a zero
// or negative span) "0m 0s". Numbers without leading zeros. Written into `out`, whose capacity is
// reused, so a label updated every frame allocates nothing once warmed up.
namespace IAPTimerText {

void Format(std::int64_t spanTicks, std::string& out);
std::string Format(std::int64_t spanTicks);

}  // namespace IAPTimerText
