#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {

namespace {

std::mutex g_mutex;
Sink g_sink;

void DefaultSink(LogLevel level, std::string_view message) {
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(level, message);
    } else {
        DefaultSink(level, message);
    }
}

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

Sink SetSink(Sink sink) {
    const std::lock_guard lock(g_mutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

}  // namespace engine::Log
