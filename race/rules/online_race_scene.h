#pragma once

#include <string_view>

// The scene of the online race, on the dedicated server and on the phone: the transport, the
// hosting glue and the online rules; the rules load one of their race maps into it.
inline constexpr std::string_view kOnlineRaceScene = "Multiplayer Server Online";
