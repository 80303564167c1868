#pragma once

#include <span>
#include <string_view>

#include "engine/math/rect.h"

namespace engine {

// The immediate-mode debug GUI that developer overlays draw on once per drawn frame, from their
// OnDebugGui hook. Rectangles are in screen pixels from the top-left corner. Every Begin call
// has its End in the same hook; the window backend draws through Dear ImGui, headless tests
// read what a recording implementation kept.
class DebugGui {
public:
    virtual ~DebugGui() = default;

    // A window at `rect`; the controls that follow, up to EndWindow, are laid out inside it.
    virtual void BeginWindow(std::string_view title, const Rect& rect) = 0;
    virtual void EndWindow() = 0;
    // A layout area at `rect` of the enclosing window or the screen.
    virtual void BeginArea(const Rect& rect) = 0;
    virtual void EndArea() = 0;
    // A vertical scroll view filling the rest of the enclosing window or area.
    virtual void BeginScrollView() = 0;
    virtual void EndScrollView() = 0;
    // One line of text; `fontSize` 0 is the default size.
    virtual void Label(std::string_view text, int fontSize = 0) = 0;
    // A line graph of `values`, oldest first, scaled from 0 to `scaleMax`, `height` pixels high
    // and as wide as the enclosing window or area.
    virtual void PlotLines(std::string_view label, std::span<const float> values, float scaleMax, float height) = 0;

    // The screen in pixels.
    virtual float screenWidth() const = 0;
    virtual float screenHeight() const = 0;
};

}  // namespace engine
