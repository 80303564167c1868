#pragma once

#include <string_view>

// The run core's own texts: product ids, remote keys and log lines.
namespace RulesTexts {

// The in-app product that doubles the coins of a run.
inline constexpr std::string_view kCoinsMultiplierProduct = "coinsMultiplier";
// The remote factor of the run speed curve.
inline constexpr std::string_view kSpeedFactorKey = "speed_factor";
// Logged with the new gesture mask.
inline constexpr std::string_view kSetInputCheckLog = "ReadControls.SetInputCheck {0}";

}  // namespace RulesTexts
