/*
 * Samples the unscaled frame time on each update into a fixed ring, then copies the ring into a
 * time-ordered list that the plot and the averages read. Drawing turns the stored integer settings
 * into levels and corners, adds up the height the modules need, places a window of that size and
 * lets each module print its lines. ApplySettings is the gate for those integers: it refuses
 * out-of-scale values, so the later casts to the enums rely on it. The advanced module has its own
 * window, level and corner.
 */
#include "devtools/tools/performance_graph.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/io/process_memory.h"

namespace KxDebug {

namespace {

// The height sums in ModuleHeight and OnDebugGui are built from these values, so a module that
// gains a line of text needs its height raised as well.
constexpr float kLineHeight = 18.0f;
constexpr float kGraphHeight = 60.0f;
constexpr float kTitleHeight = 24.0f;
// Frame times above this (seconds) are drawn at the top of the graph.
constexpr float kGraphScale = 1.0f / 20.0f;

// Both ends are included. The check is enough for Corner and Level because their values run from 0
// to the last one without gaps.
bool InScale(const int value, const int last) { return value >= 0 && value <= last; }

// The cast does no checking of its own; m_settings holds in-scale values from its defaults onward,
// and ApplySettings keeps it so.
PerformanceGraph::Level LevelOf(const int value) { return static_cast<PerformanceGraph::Level>(value); }

}  // namespace

// Reserving the full ring size up front means the resize in Order, which runs each update, does
// not have to allocate.
void PerformanceGraph::Awake() { m_ordered.reserve(kSamples); }

// Each field is judged separately, so one bad value does not discard the good ones beside it. With
// fpsModule 7 and a current level of 0, a warning is logged, 0 is kept, and the remaining fields
// are still taken.
void PerformanceGraph::ApplySettings(const Settings& settings) {
    const auto pick = [](const int wanted, const int kept, const int last, const char* name) {
        if (InScale(wanted, last)) return wanted;
        engine::Log::Warning(std::string("Performance graph: ") + name + " " + std::to_string(wanted) +
                             " is outside its scale; kept " + std::to_string(kept));
        return kept;
    };
    constexpr int kLastCorner = static_cast<int>(Corner::Free);
    constexpr int kLastLevel = static_cast<int>(Level::Off);
    m_settings.graphPosition = pick(settings.graphPosition, m_settings.graphPosition, kLastCorner, "graph position");
    m_settings.fpsModule = pick(settings.fpsModule, m_settings.fpsModule, kLastLevel, "frame-rate module");
    m_settings.audioModule = pick(settings.audioModule, m_settings.audioModule, kLastLevel, "audio module");
    m_settings.ramModule = pick(settings.ramModule, m_settings.ramModule, kLastLevel, "memory module");
    m_settings.advancedPosition =
        pick(settings.advancedPosition, m_settings.advancedPosition, kLastCorner, "advanced position");
    m_settings.advancedModule = pick(settings.advancedModule, m_settings.advancedModule, kLastLevel, "advanced module");
    // Set even when some or all of the values were refused: it records that settings were offered,
    // not that they changed anything.
    m_applied = true;
}

// m_next is the slot to write next. Once the ring is full that slot holds the oldest sample, so
// the write replaces it, while m_count stops at kSamples. Ordering straight afterwards lets
// frameTimes() and the drawing include the current frame.
void PerformanceGraph::Update() {
    m_samples[m_next] = engine::Time::unscaledDeltaTime();
    m_next = (m_next + 1) % kSamples;
    m_count = std::min(m_count + 1, kSamples);
    Order();
}

// Unrolls the ring so that the oldest sample comes first and the newest last, which DrawFpsModule
// relies on when it reads back().
void PerformanceGraph::Order() {
    m_ordered.resize(m_count);
    // Adding kSamples before subtracting keeps the unsigned sum from wrapping below zero. With 5
    // samples and m_next 5, first is 120 % 120 = 0; with a full ring and m_next 5, it is 125 - 120
    // = 5, the oldest slot.
    const std::size_t first = (m_next + kSamples - m_count) % kSamples;
    for (std::size_t i = 0; i < m_count; ++i) m_ordered[i] = m_samples[(first + i) % kSamples];
}

// Gives the height without the title bar. Full with a graph is 2 * 18 + 60 = 96; without a graph,
// Full is as tall as Text.
float PerformanceGraph::ModuleHeight(const Level level, const bool withGraph) {
    switch (level) {
        case Level::Full: return 2.0f * kLineHeight + (withGraph ? kGraphHeight : 0.0f);
        case Level::Text: return 2.0f * kLineHeight;
        case Level::Basic: return kLineHeight;
        // Background keeps one line of height although the draw methods print nothing for it, so
        // the window still shows an empty strip.
        case Level::Background: return kLineHeight;
        case Level::Off: return 0.0f;
    }
    // Reached just for a value outside the enum, which then takes no room.
    return 0.0f;
}

// Coordinates grow right and down from the top left corner. On a screen 1280 wide, a right-hand
// window starts at 1280 - 300 - 8 = 972. Free leaves the switch and is centred by the last return.
engine::Rect PerformanceGraph::Place(const Corner corner, const float height, const engine::DebugGui& gui) {
    const float right = gui.screenWidth() - kWindowWidth - kMargin;
    const float bottom = gui.screenHeight() - height - kMargin;
    switch (corner) {
        case Corner::TopRight: return {right, kMargin, kWindowWidth, height};
        case Corner::TopLeft: return {kMargin, kMargin, kWindowWidth, height};
        case Corner::BottomRight: return {right, bottom, kWindowWidth, height};
        case Corner::BottomLeft: return {kMargin, bottom, kWindowWidth, height};
        case Corner::Free: break;
    }
    return {(gui.screenWidth() - kWindowWidth) * 0.5f, (gui.screenHeight() - height) * 0.5f, kWindowWidth, height};
}

void PerformanceGraph::OnDebugGui(engine::DebugGui& gui) {
    const Level fps = LevelOf(m_settings.fpsModule);
    const Level audio = LevelOf(m_settings.audioModule);
    const Level ram = LevelOf(m_settings.ramModule);
    const float height = ModuleHeight(fps, true) + ModuleHeight(audio, false) + ModuleHeight(ram, false);
    // With the three modules off the sum is 0 and no window is opened. With the default levels it
    // is 96 + 36 + 36 = 168, and the title bar brings the window to 192.
    if (height > 0.0f) {
        gui.BeginWindow("Performance", Place(static_cast<Corner>(m_settings.graphPosition), height + kTitleHeight, gui));
        DrawFpsModule(gui, fps);
        DrawAudioModule(gui, audio);
        DrawRamModule(gui, ram);
        gui.EndWindow();
    }
    const Level advanced = LevelOf(m_settings.advancedModule);
    if (advanced == Level::Off) return;
    // At Full this module prints three lines, one more than ModuleHeight allows for, so its height
    // is worked out here.
    const float advancedHeight = (advanced == Level::Full ? 3.0f * kLineHeight : ModuleHeight(advanced, false));
    gui.BeginWindow("Advanced",
                    Place(static_cast<Corner>(m_settings.advancedPosition), advancedHeight + kTitleHeight, gui));
    DrawAdvancedModule(gui, advanced);
    gui.EndWindow();
}

void PerformanceGraph::DrawFpsModule(engine::DebugGui& gui, const Level level) {
    if (level == Level::Off || level == Level::Background) return;
    float sum = 0.0f;
    float worst = 0.0f;
    for (const float time : m_ordered) {
        sum += time;
        worst = std::max(worst, time);
    }
    // The average rate comes from the mean frame time, not from the mean of the rates: frames of
    // 10 ms and 30 ms average 20 ms, shown as 50 FPS. Before the first update the list is empty,
    // and the guards here and below print 0 instead of dividing by zero.
    const float average = m_ordered.empty() ? 0.0f : sum / static_cast<float>(m_ordered.size());
    const float last = m_ordered.empty() ? 0.0f : m_ordered.back();
    char text[96];
    std::snprintf(text, sizeof text, "FPS %.1f (avg %.1f)", last > 0.0f ? 1.0f / last : 0.0f,
                  average > 0.0f ? 1.0f / average : 0.0f);
    gui.Label(text);
    if (level == Level::Basic) return;
    std::snprintf(text, sizeof text, "frame %.2f ms, worst %.2f ms", last * 1000.0f, worst * 1000.0f);
    gui.Label(text);
    if (level == Level::Full) gui.PlotLines("ms", m_ordered, kGraphScale, kGraphHeight);
}

void PerformanceGraph::DrawAudioModule(engine::DebugGui& gui, const Level level) {
    if (level == Level::Off || level == Level::Background) return;
    // The list is a member so that its storage can be reused between draws; its pointers are
    // refilled before they are read.
    m_sources.clear();
    gameObject().world().FindObjectsOfType(m_sources);
    const auto playing = std::count_if(m_sources.begin(), m_sources.end(),
                                       [](const engine::AudioSource* source) { return source->isPlaying(); });
    char text[96];
    std::snprintf(text, sizeof text, "Audio: %d playing", static_cast<int>(playing));
    gui.Label(text);
    if (level == Level::Basic) return;
    std::snprintf(text, sizeof text, "%d sources", static_cast<int>(m_sources.size()));
    gui.Label(text);
}

void PerformanceGraph::DrawRamModule(engine::DebugGui& gui, const Level level) const {
    if (level == Level::Off || level == Level::Background) return;
    char text[96];
    std::snprintf(text, sizeof text, "RAM %.1f MB",
                  static_cast<double>(engine::ProcessResidentBytes()) / (1024.0 * 1024.0));
    gui.Label(text);
    if (level == Level::Basic) return;
    std::snprintf(text, sizeof text, "%d scenes loaded", gameObject().world().sceneCount());
    gui.Label(text);
}

void PerformanceGraph::DrawAdvancedModule(engine::DebugGui& gui, const Level level) const {
    // Off needs no test here because OnDebugGui returns before opening the window for it.
    if (level == Level::Background) return;
    char text[96];
    std::snprintf(text, sizeof text, "Screen %.0fx%.0f", static_cast<double>(gui.screenWidth()),
                  static_cast<double>(gui.screenHeight()));
    gui.Label(text);
    if (level == Level::Basic) return;
    std::snprintf(text, sizeof text, "Time scale %.2f, target %d fps", static_cast<double>(engine::Time::timeScale()),
                  engine::Time::targetFrameRate());
    gui.Label(text);
    if (level != Level::Full) return;
    std::snprintf(text, sizeof text, "Frame %lld", engine::Time::frameCount());
    gui.Label(text);
}

}  // namespace KxDebug
