#include "devtools/tools/log_console.h"

#include "engine/debug_gui/debug_gui.h"

namespace KxDebug {

namespace {
constexpr float kConsoleMargin = 8.0f;
constexpr std::string_view kPrefixes[] = {"", "[warning] ", "[error] "};
}  // namespace

void LogConsole::OnDebugGui(engine::DebugGui& gui) {
    engine::Log::CopyRecent(m_lines, kShownLines);
    const float width = gui.screenWidth() * 0.5f;
    gui.BeginWindow("Console", {kConsoleMargin, gui.screenHeight() - kHeight - kConsoleMargin, width, kHeight});
    gui.BeginScrollView();
    for (engine::Log::Line& line : m_lines) {
        // The level's mark goes in front of the kept text, whose buffer is reused next frame.
        line.message.insert(0, kPrefixes[static_cast<int>(line.level)]);
        gui.Label(line.message);
    }
    gui.EndScrollView();
    gui.EndWindow();
}

}  // namespace KxDebug
