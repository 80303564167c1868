#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::Log {

// The last lines written (at most kRecentCapacity, whatever the sink), for in-game consoles.
struct Line {
    LogLevel level = LogLevel::Info;
    std::string message;
};
inline constexpr std::size_t kRecentCapacity = 128;
// Copies the most recent `count` lines, oldest first, into `out` (reusing its capacity).
void CopyRecent(std::vector<Line>& out, std::size_t count);

}  // namespace engine::Log
