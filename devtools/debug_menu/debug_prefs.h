#pragma once

#include <string_view>

#include "devtools/tools/performance_graph.h"
#include "platform/prefs/platform_prefs.h"

// The debug menu's switches and graph settings in the platform's preference store.
namespace DebugPrefs {

platform::IPlatformPrefs& Store();
// On only when the key holds 1.
bool SwitchOn(std::string_view key);
// The six graph settings, each from its key with its default.
KxDebug::PerformanceGraph::Settings ReadGraphSettings();
// Stores the value and writes the store; a failed write is logged.
void Write(std::string_view key, int value);

}  // namespace DebugPrefs
