/*
 * Keeps each debug GUI call as an item in one flat list, in call order, with nesting held as a
 * depth number instead of a tree. Push and Pop move that depth together with the stack of open
 * kinds, and LabelsIn relies on it to tell what lies inside a window. Items pile up over frames
 * until Clear starts a new recording.
 */
#include "engine/debug_gui/recording_debug_gui.h"

#include <algorithm>

namespace engine {

RecordingDebugGui::RecordingDebugGui(const float screenWidth, const float screenHeight)
    : m_width(screenWidth), m_height(screenHeight) {}

void RecordingDebugGui::Push(const Kind kind, std::string_view text, const Rect& rect) {
    // Recorded before the depth goes up, so a Begin carries the depth outside it: a top window has
    // 0, its labels 1.
    m_items.push_back({kind, std::string(text), rect, 0, m_depth, {}, 0.0f});
    m_open.push_back(kind);
    ++m_depth;
}

void RecordingDebugGui::Pop(const Kind begin, const Kind end) {
    // An End that doesn't match the innermost open Begin leaves stack and depth alone, and
    // balanced() stays false until Clear.
    if (m_open.empty() || m_open.back() != begin) {
        m_balanced = false;
    } else {
        m_open.pop_back();
        --m_depth;
    }
    // The depth is already lowered, so a matching End sits at its Begin's depth, which is what
    // stops LabelsIn.
    m_items.push_back({end, {}, {}, 0, m_depth, {}, 0.0f});
}

void RecordingDebugGui::BeginWindow(std::string_view title, const Rect& rect) { Push(Kind::BeginWindow, title, rect); }
void RecordingDebugGui::EndWindow() { Pop(Kind::BeginWindow, Kind::EndWindow); }
void RecordingDebugGui::BeginArea(const Rect& rect) { Push(Kind::BeginArea, {}, rect); }
void RecordingDebugGui::EndArea() { Pop(Kind::BeginArea, Kind::EndArea); }
void RecordingDebugGui::BeginScrollView() { Push(Kind::BeginScrollView, {}, {}); }
void RecordingDebugGui::EndScrollView() { Pop(Kind::BeginScrollView, Kind::EndScrollView); }

void RecordingDebugGui::Label(std::string_view text, const int fontSize) {
    m_items.push_back({Kind::Label, std::string(text), {}, fontSize, m_depth, {}, 0.0f});
}

void RecordingDebugGui::PlotLines(std::string_view label, std::span<const float> values, const float scaleMax,
                                  const float height) {
    // The values are copied, since a span doesn't own them; of the rect only the height is used.
    m_items.push_back({Kind::Plot, std::string(label), {0.0f, 0.0f, 0.0f, height}, 0, m_depth,
                       std::vector<float>(values.begin(), values.end()), scaleMax});
}

const RecordingDebugGui::Item* RecordingDebugGui::FindPlot(std::string_view label) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [label](const Item& item) { return item.kind == Kind::Plot && item.text == label; });
    // Points into m_items, so it holds only until the next recorded call or Clear.
    return found == m_items.end() ? nullptr : &*found;
}

const RecordingDebugGui::Item* RecordingDebugGui::FindWindow(std::string_view title) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [title](const Item& item) { return item.kind == Kind::BeginWindow && item.text == title; });
    return found == m_items.end() ? nullptr : &*found;
}

std::vector<std::string> RecordingDebugGui::LabelsIn(std::string_view title) const {
    std::vector<std::string> labels;
    const Item* window = FindWindow(title);
    if (!window) return labels;
    // Labels in nested areas are included, as their depth is greater still.
    for (auto it = m_items.begin() + (window - m_items.data()) + 1; it != m_items.end() && it->depth > window->depth; ++it) {
        if (it->kind == Kind::Label) labels.push_back(it->text);
    }
    return labels;
}

void RecordingDebugGui::Clear() {
    m_items.clear();
    m_open.clear();
    m_depth = 0;
    m_balanced = true;
}

}  // namespace engine
