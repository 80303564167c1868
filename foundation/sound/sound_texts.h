#pragma once

#include <string_view>

// The sound manager's own texts: mixer parameters and preference keys.
namespace SoundTexts {

// Exposed mixer levels of the effects and interface groups.
inline constexpr std::string_view kSfxVolume = "sfxVol";
inline constexpr std::string_view kUIVolume = "UIVol";

// Saved switches in the file store (ints, 1 on).
inline constexpr std::string_view kSfxEnabledKey = "sfxEnabled";
inline constexpr std::string_view kMusicEnabledKey = "musicEnabled";

}  // namespace SoundTexts
