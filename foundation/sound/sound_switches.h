#pragma once

#include <string_view>

// The player's sound switches, saved in the file store as ints: 1 is on; any other value is
// off; an absent key is on.
namespace SoundSwitches {

bool Read(std::string_view key);

// The one place a switch is written. Nothing is saved here: the store marks the change as
// unsaved, so the configuration's next save (on pause and quit) writes it.
void Write(std::string_view key, bool on);

}  // namespace SoundSwitches
