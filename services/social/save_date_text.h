#pragma once

#include <cstdint>
#include <string>

// Dates of the cloud save as the player reads them, from local-time ticks.
namespace SaveDateText {

// "dd/MM/yyyy HH:mm:ss", the device's default date and time.
std::string DateTime(std::int64_t localTicks);
// "dd-MM-yyyy".
std::string Day(std::int64_t localTicks);

}  // namespace SaveDateText
