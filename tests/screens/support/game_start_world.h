#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "gui/screens/gui_manager.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/games/local_games_service.h"
#include "screens/register_types.h"
#include "services/launcher/launcher_fixture.h"
#include "support/data_folder.h"

namespace test {

// The game from its first scene, headless, over a copy of the game's data in which the in-run
// screens 21 and 22 are plain stand-ins; the analytics service records, the games service is the
// local one, and the ad layer, consent and remote configuration are the launcher's stand-ins.
class GameStartWorld : public LauncherFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kMainMenu = 1;
    static constexpr int kInGameEndless = 21;

    GameStartWorld() {
        RegisterGameTypes();
        CopyData();
        SetRemote({});
    }
    ~GameStartWorld() override { m_analytics.WaitForWorkers(); }

    // The fetched remote values from now on; analytics events are always switched on.
    void SetRemote(std::map<std::string, std::string> values) {
        values.emplace("firebase_analytics_enabled", "1");
        m_service.SetServerValues(std::move(values));
        m_service.FetchAsync(std::chrono::seconds(0), {});
        m_service.ActivateFetched();
    }

    void Steps(const int frames) {
        for (int i = 0; i < frames; ++i) m_world.Step(kFrame);
    }
    bool StepUntil(const std::function<bool()>& done, const double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) m_world.Step(kFrame);
        return done();
    }
    // From the first scene until scene "Main" has loaded; the game time then.
    double StartToMain() {
        StartGame();
        EXPECT_TRUE(StepUntilMain(5.0));
        return m_mainLoadedAt;
    }
    UI::GUIManager* Manager() const { return UI::GUIManager::instance(); }
    int TopScreen() const { return Manager() ? Manager()->currentGUIId() : -1; }
    // Steps until the main menu is on top; the game time then, or none.
    std::optional<double> UntilMenu(const double seconds) {
        if (!StepUntil([this] { return TopScreen() == kMainMenu; }, seconds)) return std::nullopt;
        return m_world.time().time;
    }
    std::vector<std::string> EventNames() {
        m_analytics.WaitForWorkers();
        std::vector<std::string> names;
        for (const auto& record : m_analytics.events()) names.push_back(record.name);
        return names;
    }
    std::vector<std::string> LinesStartingWith(const std::string& start) const {
        std::vector<std::string> found;
        for (const Line& line : Lines()) {
            if (line.text.starts_with(start)) found.push_back(line.text);
        }
        return found;
    }

    platform::RecordingAnalyticsService m_analytics;
    platform::LocalGamesService m_games;

private:
    void CopyData() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_realData)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            m_data.Write(std::filesystem::relative(entry.path(), m_realData).string(), text.str());
        }
        const auto standIn = [](const std::string& name) {
            return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "UI.GUIBase"}]})";
        };
        m_data.Write("Screens/InGameEndless.json", standIn("InGameEndless"));
        m_data.Write("Screens/InGameMissions.json", standIn("InGameMissions"));
        std::ifstream in(m_realData / "DAO/UIDataBase.json");
        std::stringstream table;
        table << in.rdbuf();
        std::string text = table.str();
        const std::string entries = R"({"id": 21, "m_ui": "Screens/InGameEndless"}, {"id": 22, "m_ui": "Screens/InGameMissions"},)";
        text.insert(text.find('[') + 1, entries);
        m_data.Write("DAO/UIDataBase.json", text);
    }

    // Read before the temporary folder takes its place.
    std::filesystem::path m_realData = engine::Paths::DataPath();
    DataFolder m_data;
    engine::ServiceRegistry::Scope<platform::AnalyticsService> m_analyticsScope =
        m_world.services().Install<platform::AnalyticsService>(m_analytics);
    engine::ServiceRegistry::Scope<platform::GamesService> m_gamesScope =
        m_world.services().Install<platform::GamesService>(m_games);
};

}  // namespace test
