#pragma once

#include <string_view>

// Log texts of the runner.
namespace RunnerTexts {
inline constexpr std::string_view kMissingMotor = "ZorvikCharacter: the runner template '{0}' has no motor; the runner is switched off";
inline constexpr std::string_view kMissingArmature = "ZorvikCharacter: the runner template '{0}' has no rig; the runner is switched off";
}  // namespace RunnerTexts
