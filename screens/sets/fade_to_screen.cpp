/*
 * Covers a screen change with a gradient: it starts the gradient, then passes ReplaceUI a callback
 * that continues it.
 */
#include "screens/sets/fade_to_screen.h"

#include <utility>

#include "gui/screens/gui_manager.h"
#include "gui/widgets/gui_gradient.h"

namespace ZK::UI {

namespace {
constexpr float kAppear = 0.25f;
constexpr float kSolid = 0.0f;
constexpr float kDisappear = 0.25f;
}  // namespace

void FadeToScreen(const int uiId, const ::UI::ExtraPairs& extras, ::UI::Action shown) {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    // Leaving before ShowGradient means no gradient starts without a ReplaceUI call to continue
    // it; shown isn't called then.
    if (!manager) return;
    GUIGradient::ShowGradient(kAppear, kSolid, kDisappear, false, true, nullptr, nullptr);
    manager->ReplaceUI(uiId, [] { GUIGradient::ContinueGradient(); }, std::move(shown), extras);
}

}  // namespace ZK::UI
