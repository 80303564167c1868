/*
 * Replaces the engine's log sink while it lives and stores each line with its level, without
 * passing it on to the previous sink.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace test {

// Collects log lines for the lifetime of the object.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        m_previous = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view text) { m_lines.push_back({level, std::string(text)}); });
    }
    // Puts the earlier sink back, so nested captures must end in reverse order of creation.
    ~LogCapture() { engine::Log::SetSink(std::move(m_previous)); }
    // The sink holds this object's address, so a copy would not receive lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const {
        for (const Line& line : m_lines) {
            if (line.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    engine::Log::Sink m_previous;
};

}  // namespace test
