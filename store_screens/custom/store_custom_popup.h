#pragma once

#include "gui/screens/extras.h"

namespace ZK::UI::StoreCustomPopup {

// The screen as a popup with the extra "index" = page, then the pairs, when there are any, to
// the popup's current page.
void ShowPopupPage(int screen, int page, const ::UI::ExtraPairs& extras);

}  // namespace ZK::UI::StoreCustomPopup
