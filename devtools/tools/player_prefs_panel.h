#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "foundation/prefs/date_time_debug.h"
#include "foundation/prefs/player_prefs_viewer.h"

namespace KxDebug {

// The debug menu's save-store viewer and test-clock panels, drawn on the debug GUI while their
// object is shown: every key of the save store with its value, and the test date.
class PlayerPrefsPanel : public engine::Component {
    ENGINE_COMPONENT_NAMED(PlayerPrefsPanel, "KxDebug.PlayerPrefsPanel")
public:
    enum class Kind { SaveStore = 0, TestClock = 1 };

    static void Describe(engine::TypeBuilder<PlayerPrefsPanel>& type) {
        type.Field("kind", &PlayerPrefsPanel::m_kind).Method("Close", &PlayerPrefsPanel::Close);
    }

    // Reads the store again each time the panel is shown.
    void OnEnable() override;
    void OnDebugGui(engine::DebugGui& gui) override;
    void Close();

    const DebugUtils::PlayerPrefsViewer& viewer() const { return m_viewer; }

private:
    int m_kind = 0;
    DebugUtils::PlayerPrefsViewer m_viewer;
    std::unique_ptr<DateTimeDebug> m_clock;
    std::string m_line;
};

}  // namespace KxDebug
