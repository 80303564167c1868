#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The engine's log. Lines go to stderr unless a sink is installed (tests install one to read them).
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Replaces the sink; returns the previous one. An empty sink restores the default.
Sink SetSink(Sink sink);

}  // namespace Log
}  // namespace engine
