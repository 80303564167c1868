/*
 * Sends each line to the installed sink or to stderr, after storing it in a fixed ring that
 * CopyRecent reads back. One mutex covers the sink and the ring, so lines from several threads are
 * handled one at a time.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/core/log_history.h"

namespace engine::Log {

namespace {

std::mutex g_mutex;
Sink g_sink;
// A ring of the last lines; each slot's string keeps its capacity from line to line.
std::array<Line, kRecentCapacity> g_recent;
std::size_t g_recentNext = 0;
std::size_t g_recentCount = 0;

// The caller holds g_mutex. Once the ring is full, the oldest line is overwritten.
void Remember(const LogLevel level, const std::string_view message) {
    Line& slot = g_recent[g_recentNext];
    slot.level = level;
    slot.message.assign(message);
    g_recentNext = (g_recentNext + 1) % kRecentCapacity;
    if (g_recentCount < kRecentCapacity) ++g_recentCount;
}

void DefaultSink(LogLevel level, std::string_view message) {
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    // The view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(g_mutex);
    Remember(level, message);
    // The sink runs with g_mutex held, and that mutex is not recursive, so a sink must not write
    // to this log or replace itself.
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

void CopyRecent(std::vector<Line>& out, const std::size_t count) {
    const std::lock_guard lock(g_mutex);
    const std::size_t taken = count < g_recentCount ? count : g_recentCount;
    out.resize(taken);
    // Adding the capacity keeps the unsigned subtraction from wrapping: with the next slot at 3
    // and 5 lines taken, reading starts at 126 and ends at 2.
    const std::size_t first = (g_recentNext + kRecentCapacity - taken) % kRecentCapacity;
    for (std::size_t i = 0; i < taken; ++i) {
        const Line& line = g_recent[(first + i) % kRecentCapacity];
        out[i].level = line.level;
        out[i].message.assign(line.message);
    }
}

}  // namespace engine::Log
