#pragma once

#include "gui/screens/extras.h"

namespace ZK::UI {

// A full-screen fade (0.25 s in, no solid time, 0.25 s out, held at its full colour) over which
// every screen is replaced by uiId with the extras; the hold is released once the old screens
// are hidden, and `shown` runs when the new one is shown.
void FadeToScreen(int uiId, const ::UI::ExtraPairs& extras, ::UI::Action shown);

}  // namespace ZK::UI
