#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "../consent/consent_fixture.h"
#include "engine/core/log.h"
#include "engine/register_engine_types.h"
#include "platform/tracking/local_tracking_prompt.h"

namespace test {

// The first scene of the game in a headless world with the consent, native-layer, tracking and
// remote-configuration stand-ins; records every log line with its game time and thread, and
// when and on which thread scene "Main" loaded.
class LauncherFixture : public ConsentFixture {
protected:
    struct Line {
        double time;
        std::thread::id thread;
        std::string text;
    };
    static constexpr std::string_view kLauncherPrefix = "ZK2 - GameLauncher - ";

    LauncherFixture() {
        engine::RegisterEngineTypes();
        // The desktop bridge would answer the machine's language; runs must not depend on it.
        m_bridge.SetSystemLanguage("");
        m_previousSink = engine::Log::SetSink([this](engine::LogLevel, std::string_view text) {
            const std::lock_guard lock(m_linesMutex);
            m_lines.push_back({m_world.time().time, std::this_thread::get_id(), std::string(text)});
        });
        m_world.AddSceneLoadedHandler([this](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() != "Main") return;
            m_mainLoadedAt = m_world.time().time;
            m_mainThread = std::this_thread::get_id();
        });
    }
    ~LauncherFixture() override { engine::Log::SetSink(std::move(m_previousSink)); }

    // Loads the first scene (at the end of this frame).
    void StartGame() {
        m_world.LoadScene("Launcher");
        m_world.Step();
    }
    bool MainLoaded() const { return m_mainLoadedAt >= 0.0; }
    bool StepUntilMain(double seconds) {
        return StepUntil([this] { return MainLoaded(); }, static_cast<int>(seconds * 60.0));
    }
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) m_world.Step();
    }

    // The launcher's lines, without the tag and class.
    std::vector<std::string> LauncherLines() const {
        std::vector<std::string> lines;
        for (const Line& line : Lines()) {
            if (line.text.starts_with(kLauncherPrefix)) lines.push_back(line.text.substr(kLauncherPrefix.size()));
        }
        return lines;
    }
    // The first line that starts with the text (after the launcher's prefix, if any).
    const Line* FindLine(std::string_view start) const {
        const std::lock_guard lock(m_linesMutex);
        for (const Line& line : m_lines) {
            const std::string_view text = line.text.starts_with(kLauncherPrefix)
                                              ? std::string_view(line.text).substr(kLauncherPrefix.size())
                                              : std::string_view(line.text);
            if (text.starts_with(start)) return &line;
        }
        return nullptr;
    }
    std::vector<Line> Lines() const {
        const std::lock_guard lock(m_linesMutex);
        return m_lines;
    }

    platform::LocalNativeAdLayer& m_layer = m_bridge.adLayer();
    platform::LocalTrackingPrompt m_prompt;
    engine::ServiceRegistry::Scope<platform::TrackingPrompt> m_promptScope =
        m_world.services().Install<platform::TrackingPrompt>(m_prompt);
    double m_mainLoadedAt = -1.0;
    std::thread::id m_mainThread;

private:
    mutable std::mutex m_linesMutex;
    std::vector<Line> m_lines;
    engine::Log::Sink m_previousSink;
};

}  // namespace test
