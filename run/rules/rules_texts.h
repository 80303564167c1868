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

// The layer of a street's obstacles, cleared from the street a bonus section starts on.
inline constexpr std::string_view kObstacleLayer = "Obstacle";
// Logged when the balance input's runner falls, followed by the tilt.
inline constexpr std::string_view kBalanceFallLog = "EJECUTA FALL ";
// The balance section: the created input object, the tag of the regular input objects and the
// indicator's rotated child.
inline constexpr std::string_view kBalanceInputName = "BalanceInput";
inline constexpr std::string_view kInputTag = "Input";
inline constexpr std::string_view kIndicatorHandle = "Handle";

}  // namespace RulesTexts
