#pragma once

#include <string_view>

namespace Tovo::Achievement {

// A debug line of the tagged log under "Game Center".
void AchievementLog(std::string_view message);

}  // namespace Tovo::Achievement
