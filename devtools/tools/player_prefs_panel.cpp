/*
 * Shows one of two debug windows, chosen by the integer m_kind. Enabling the component refreshes
 * the data behind the chosen window, and drawing then reads that data without fetching it again.
 */
#include "devtools/tools/player_prefs_panel.h"

#include "engine/core/game_object.h"
#include "engine/debug_gui/debug_gui.h"
#include "platform/prefs/file_platform_prefs.h"

namespace KxDebug {

namespace {
constexpr float kPanelWidth = 420.0f;
constexpr float kPanelHeight = 400.0f;
}  // namespace

void PlayerPrefsPanel::OnEnable() {
    if (static_cast<Kind>(m_kind) == Kind::TestClock) {
        // The clock is created on first use and kept, so later showings reuse it and just run its
        // OnEnable again.
        if (!m_clock) m_clock = std::make_unique<DateTimeDebug>(platform::FilePlatformPrefs::Default());
        m_clock->OnEnable();
        return;
    }
    // Any kind other than TestClock ends up here, as it does in OnDebugGui.
    m_viewer.UpdateDatas();
}

void PlayerPrefsPanel::Close() { gameObject().SetActive(false); }

void PlayerPrefsPanel::OnDebugGui(engine::DebugGui& gui) {
    const engine::Rect rect{(gui.screenWidth() - kPanelWidth) * 0.5f, (gui.screenHeight() - kPanelHeight) * 0.5f, kPanelWidth, kPanelHeight};
    if (static_cast<Kind>(m_kind) == Kind::TestClock) {
        gui.BeginWindow("Test clock", rect);
        m_line.assign("Test date: ").append(m_clock ? m_clock->dateTimeText() : std::string());
        gui.Label(m_line);
        gui.EndWindow();
        return;
    }
    gui.BeginWindow("Save store", rect);
    gui.BeginScrollView();
    for (const DebugUtils::PlayerPrefsElement& row : m_viewer.elements()) {
        // Rows shown as a toggle print their flag as a word; the others print their text.
        m_line.assign(row.key()).append(" = ").append(row.ShowsToggle() ? (row.flag() ? "true" : "false") : row.text());
        gui.Label(m_line);
    }
    gui.EndScrollView();
    gui.EndWindow();
}

}  // namespace KxDebug
