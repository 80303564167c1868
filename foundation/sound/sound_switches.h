#pragma once

#include <string_view>

// The player's sound switches, saved in the file store as ints: 1 is on; any other value is
// off; an absent key is on.
namespace SoundSwitches {

bool Read(std::string_view key);

// The one place a switch is written. The store keeps the change as unsaved until its next
// save (the configuration's pause and quit saves); nothing is saved here.
void Write(std::string_view key, bool on);

}  // namespace SoundSwitches
