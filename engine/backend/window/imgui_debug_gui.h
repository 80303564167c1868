#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/debug_gui/debug_gui.h"

namespace engine {

// The debug GUI over Dear ImGui: draws into the current ImGui context's frame, between its
// NewFrame and Render (the ImGui layer brackets the world's hook calls with them).
class ImGuiDebugGui final : public DebugGui {
public:
    void BeginWindow(std::string_view title, const Rect& rect) override;
    void EndWindow() override;
    void BeginArea(const Rect& rect) override;
    void EndArea() override;
    void BeginScrollView() override;
    void EndScrollView() override;
    void Label(std::string_view text, int fontSize = 0) override;
    void PlotLines(std::string_view label, std::span<const float> values, float scaleMax, float height) override;
    float screenWidth() const override;
    float screenHeight() const override;

    // Ends whatever an overlay left open (a hook that threw), so ImGui's frame can be rendered.
    void CloseAll();

private:
    enum class Open { Window, Area, ChildArea, ScrollView };
    void End(Open expected);

    std::vector<Open> m_open;
    std::string m_name;  // ImGui wants terminated names; reused so drawing does not allocate
    int m_nextId = 0;
};

}  // namespace engine
