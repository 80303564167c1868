#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/rect.h"

namespace engine {
class AudioSource;
}

namespace KxDebug {

// The performance graph of the debug menu: frame rate with a graph of the real frame times,
// audio, memory and an advanced module of device and time values, drawn on the debug GUI. Each
// module has a display level; the graph and the advanced module each sit in a screen corner.
class PerformanceGraph : public engine::Component {
    ENGINE_COMPONENT_NAMED(PerformanceGraph, "KxDebug.PerformanceGraph")
public:
    // 0 top right, 1 top left, 2 bottom right, 3 bottom left, 4 free (centred).
    enum class Corner { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3, Free = 4 };
    // 0 full, 1 text only, 2 basic, 3 background only, 4 off.
    enum class Level { Full = 0, Text = 1, Basic = 2, Background = 3, Off = 4 };

    struct Settings {
        int graphPosition = 0;
        int fpsModule = 0;
        int audioModule = 0;
        int ramModule = 0;
        int advancedPosition = 3;
        int advancedModule = 0;

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    static constexpr std::size_t kSamples = 120;
    static constexpr float kWindowWidth = 300.0f;
    static constexpr float kMargin = 8.0f;

    static void Describe(engine::TypeBuilder<PerformanceGraph>&) {}

    // Values outside their scales are logged and the module keeps its level.
    void ApplySettings(const Settings& settings);
    const Settings& settings() const { return m_settings; }
    bool settingsApplied() const { return m_applied; }

    void Awake() override;
    // Keeps the real (unscaled) frame time of every frame.
    void Update() override;
    void OnDebugGui(engine::DebugGui& gui) override;

    // The kept frame times in seconds, oldest first.
    const std::vector<float>& frameTimes() const { return m_ordered; }

private:
    void Order();
    void DrawFpsModule(engine::DebugGui& gui, Level level);
    void DrawAudioModule(engine::DebugGui& gui, Level level);
    void DrawRamModule(engine::DebugGui& gui, Level level) const;
    void DrawAdvancedModule(engine::DebugGui& gui, Level level) const;
    static engine::Rect Place(Corner corner, float height, const engine::DebugGui& gui);
    static float ModuleHeight(Level level, bool withGraph);

    Settings m_settings;
    bool m_applied = false;
    std::array<float, kSamples> m_samples{};
    std::size_t m_next = 0;
    std::size_t m_count = 0;
    std::vector<float> m_ordered;
    std::vector<engine::AudioSource*> m_sources;
};

}  // namespace KxDebug
