#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/debug_gui/debug_gui.h"

namespace engine {

// The headless debug GUI: keeps every call of a frame so tests can read what an overlay drew.
class RecordingDebugGui final : public DebugGui {
public:
    enum class Kind { BeginWindow, EndWindow, BeginArea, EndArea, BeginScrollView, EndScrollView, Label, Plot };
    struct Item {
        Kind kind = Kind::Label;
        std::string text;  // window title or label text
        Rect rect;         // windows and areas
        int fontSize = 0;  // labels
        int depth = 0;     // Begin calls enclosing the item
        std::vector<float> values{};  // plots
        float scaleMax = 0.0f;        // plots
    };

    RecordingDebugGui(float screenWidth = 1280.0f, float screenHeight = 720.0f);

    void BeginWindow(std::string_view title, const Rect& rect) override;
    void EndWindow() override;
    void BeginArea(const Rect& rect) override;
    void EndArea() override;
    void BeginScrollView() override;
    void EndScrollView() override;
    void Label(std::string_view text, int fontSize = 0) override;
    void PlotLines(std::string_view label, std::span<const float> values, float scaleMax, float height) override;
    float screenWidth() const override { return m_width; }
    float screenHeight() const override { return m_height; }

    const std::vector<Item>& items() const { return m_items; }
    // The first window of that title, or null.
    const Item* FindWindow(std::string_view title) const;
    // The first plot of that label, or null.
    const Item* FindPlot(std::string_view label) const;
    // The texts of the labels inside the first window of that title, in order.
    std::vector<std::string> LabelsIn(std::string_view title) const;
    // False when some Begin has no matching End of its kind.
    bool balanced() const { return m_balanced && m_depth == 0; }
    void Clear();

private:
    void Push(Kind kind, std::string_view text, const Rect& rect);
    void Pop(Kind begin, Kind end);

    float m_width;
    float m_height;
    std::vector<Item> m_items;
    std::vector<Kind> m_open;
    int m_depth = 0;
    bool m_balanced = true;
};

}  // namespace engine
