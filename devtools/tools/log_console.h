#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/log_history.h"
#include "engine/core/type_registry.h"

namespace KxDebug {

// The in-game log console of the debug menu: the most recent log lines in a scroll view along
// the bottom of the screen, warnings and errors marked.
class LogConsole : public engine::Component {
    ENGINE_COMPONENT_NAMED(LogConsole, "KxDebug.LogConsole")
public:
    static constexpr std::size_t kShownLines = 40;
    static constexpr float kHeight = 220.0f;

    static void Describe(engine::TypeBuilder<LogConsole>&) {}

    void OnDebugGui(engine::DebugGui& gui) override;

private:
    std::vector<engine::Log::Line> m_lines;
};

}  // namespace KxDebug
