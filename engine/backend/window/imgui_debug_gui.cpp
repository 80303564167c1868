/*
 * Maps the debug GUI calls onto Dear ImGui's immediate-mode windows and child regions. Each Begin
 * pushes the kind of scope it opened onto m_open, and each End must match the top of that stack,
 * because ImGui closes windows and children with different calls. CloseAll unwinds whatever is
 * left, so one frame's unbalanced calls do not reach the next.
 */
#include "engine/backend/window/imgui_debug_gui.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr ImGuiWindowFlags kAreaFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoInputs;
}  // namespace

void ImGuiDebugGui::BeginWindow(std::string_view title, const Rect& rect) {
    m_name.assign(title);
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
    // The result is not needed: ImGui requires End after Begin even when the window is collapsed,
    // so the scope is pushed either way.
    ImGui::Begin(m_name.c_str(), nullptr, ImGuiWindowFlags_NoSavedSettings);
    m_open.push_back(Open::Window);
}

// With nothing open the rectangle is in screen coordinates; inside another scope it is relative to
// that window and becomes a child region.
void ImGuiDebugGui::BeginArea(const Rect& rect) {
    const int id = ++m_nextId;
    if (m_open.empty()) {
        // On the screen: an undecorated, transparent window of its own.
        char name[24];
        std::snprintf(name, sizeof name, "##area%d", id);
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
        ImGui::Begin(name, nullptr, kAreaFlags);
        m_open.push_back(Open::Area);
        return;
    }
    ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
    ImGui::BeginChild(static_cast<ImGuiID>(id), ImVec2(rect.width, rect.height), false, ImGuiWindowFlags_NoBackground);
    m_open.push_back(Open::ChildArea);
}

void ImGuiDebugGui::BeginScrollView() {
    // A zero size makes the child fill the space left in its parent.
    ImGui::BeginChild(static_cast<ImGuiID>(++m_nextId), ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
    m_open.push_back(Open::ScrollView);
}

void ImGuiDebugGui::EndWindow() { End(Open::Window); }

void ImGuiDebugGui::EndArea() {
    // One call closes both kinds of area, so the top of the stack decides. Anything else on top
    // passes ChildArea, which End then reports as a mismatch.
    End(!m_open.empty() && m_open.back() == Open::Area ? Open::Area : Open::ChildArea);
}

void ImGuiDebugGui::EndScrollView() { End(Open::ScrollView); }

void ImGuiDebugGui::End(const Open expected) {
    // A mismatch changes nothing: after BeginWindow and BeginScrollView, an EndWindow is logged
    // and both scopes stay open until they are ended properly or by CloseAll.
    if (m_open.empty() || m_open.back() != expected) {
        Log::Error("Debug GUI: an End call without its Begin");
        return;
    }
    m_open.pop_back();
    if (expected == Open::Window || expected == Open::Area) {
        ImGui::End();
    } else {
        ImGui::EndChild();
    }
    if (m_open.empty()) m_nextId = 0;
}

void ImGuiDebugGui::CloseAll() {
    while (!m_open.empty()) End(m_open.back());
    m_nextId = 0;
}

void ImGuiDebugGui::Label(std::string_view text, const int fontSize) {
    const float base = ImGui::GetFont()->FontSize;
    // The scale is relative to the font's own size: 26 on a 13-pixel font gives 2. It belongs to
    // the window, so it is put back to 1 after the text.
    if (fontSize > 0 && base > 0.0f) ImGui::SetWindowFontScale(static_cast<float>(fontSize) / base);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (fontSize > 0) ImGui::SetWindowFontScale(1.0f);
}

void ImGuiDebugGui::PlotLines(std::string_view label, std::span<const float> values, const float scaleMax,
                              const float height) {
    m_name.assign(label);
    // The label sits to the right of the graph, inside the same width.
    const float labelWidth = ImGui::CalcTextSize(m_name.c_str(), nullptr, true).x + ImGui::GetStyle().ItemInnerSpacing.x;
    // With 300 left and 64 for label and spacing the graph gets 236; a long label cannot squeeze
    // it below 16.
    const float width = std::max(ImGui::GetContentRegionAvail().x - labelWidth, 16.0f);
    ImGui::PlotLines(m_name.c_str(), values.data(), static_cast<int>(values.size()), 0, nullptr, 0.0f, scaleMax,
                     ImVec2(width, height));
}

float ImGuiDebugGui::screenWidth() const { return ImGui::GetIO().DisplaySize.x; }
float ImGuiDebugGui::screenHeight() const { return ImGui::GetIO().DisplaySize.y; }

}  // namespace engine
