/*
 * Converts the switches between bool and the stored int, passing kOn to GetInt as the default for
 * absent keys.
 */
#include "foundation/sound/sound_switches.h"

#include "foundation/prefs/file_player_prefs.h"

namespace SoundSwitches {

namespace {
constexpr int kOn = 1;
constexpr int kOff = 0;
}  // namespace

bool Read(std::string_view key) { return FilePlayerPrefs::GetInt(key, kOn) == kOn; }

void Write(std::string_view key, bool on) { FilePlayerPrefs::SetInt(key, on ? kOn : kOff); }

}  // namespace SoundSwitches
