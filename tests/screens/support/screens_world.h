#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/gui_manager.h"
#include "race/register_types.h"
#include "screens/register_types.h"
#include "support/data_folder.h"
#include "support/log_capture.h"
#include "support/remote_values_fixture.h"
#include "support/temp_folder.h"

namespace test {

// A headless world with every game and race type, a copy of the game's data with stand-in screens (plain
// screens for 3, 4, 5, 6 unless asked for the real map, 21, 28, 44 and a multi-page one for 31) and two small scenes ("Plain", and "WithRegistry" holding
// the track registry), the persistent screen manager over the game's screen table, the built-in
// remote defaults and an empty save in a temporary folder.
class ScreensWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // With realMissionsMap the game's missions map (6) is used instead of its stand-in.
    explicit ScreensWorld(const bool realMissionsMap = false) {
        RegisterGameTypes();
        RegisterRaceTypes();
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::Reset();
        WriteData(realMissionsMap);
        SetRemote({});
        engine::GameObject* const made = world.Instantiate(*world.resources().LoadTemplate("Managers/GUIManager"));
        made->SetName("GUI Manager");
        manager = made->GetComponent<UI::GUIManager>();
        Steps(1);
    }
    ~ScreensWorld() override {
        engine::Time::SetTimeScale(1.0f);
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }

    void Steps(const int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    template <class Predicate>
    bool StepUntil(Predicate done, const int frames) {
        for (int i = 0; i < frames && !done(); ++i) world.Step(kFrame);
        return done();
    }
    int Top() const { return manager->currentGUIId(); }

    engine::World world;
    engine::World::Scope scope{world};
    UI::GUIManager* manager = nullptr;
    LogCapture log;

private:
    void WriteData(const bool realMissionsMap) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_realData)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            m_data.Write(std::filesystem::relative(entry.path(), m_realData).string(), text.str());
        }
        // The push popup is a multi-page stand-in: its pages keep the extras put on them.
        std::string pages;
        std::string pageRefs;
        for (int page = 0; page < 8; ++page) {
            const std::string name = "Page" + std::to_string(page);
            pages += std::string(page ? "," : "") + R"({"name": ")" + name +
                     R"(", "components": [{"type": "RectTransform"}, {"type": "UI.GUIBase"}]})";
            pageRefs += std::string(page ? "," : "") + R"({"ref": ")" + name + R"("})";
        }
        m_data.Write("Screens/StandIn31.json", R"({"name": "StandIn31", "components": [{"type": "RectTransform"},
            {"type": "UI.GUISubGUIBase", "fields": {"m_subGuis": [)" + pageRefs + R"(]}}], "children": [)" + pages + "]}");
        std::string entries = R"({"id": 31, "m_ui": "Screens/StandIn31"},)";
        // The table's last record of an id wins: the stand-ins of screens the game has (settings,
        // the map, the orientation prompt) go after the real records, the others before them.
        std::string lastEntries;
        for (const int id : {3, 4, 5, 6, 21, 28, 44}) {
            if (id == 6 && realMissionsMap) continue;
            const std::string name = "StandIn" + std::to_string(id);
            m_data.Write("Screens/" + name + ".json",
                         R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "UI.GUIBase"}]})");
            const bool overridesTheGame = id == 5 || id == 6 || id == 44;
            (overridesTheGame ? lastEntries : entries) += R"({"id": )" + std::to_string(id) + R"(, "m_ui": "Screens/)" + name + R"("},)";
        }
        std::ifstream in(m_realData / "DAO/UIDataBase.json");
        std::stringstream table;
        table << in.rdbuf();
        std::string text = table.str();
        text.insert(text.find('[') + 1, entries);
        if (!lastEntries.empty()) text.insert(text.rfind(']'), "," + lastEntries.substr(0, lastEntries.size() - 1));
        m_data.Write("DAO/UIDataBase.json", text);
        m_data.Write("Scenes/Plain.json", R"({"objects": [{"name": "PlainThing"}]})");
        m_data.Write("Scenes/WithRegistry.json",
                     R"({"objects": [{"template": "Prefabs/Track/TrackRegistry", "name": "TrackRegistry"}]})");
        m_data.Write("Managers/GUIManager.json", R"({"name": "GUI Manager", "components": [{"type": "RectTransform"},
            {"type": "Canvas"}, {"type": "UI.GUIManager", "fields": {"m_content": {"ref": "Content"},
            "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}, {"type": "DontDestroyOnLoad"}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
    }

    std::filesystem::path m_realData = engine::Paths::DataPath();
    DataFolder m_data;
    TempFolder m_save;
    engine::Paths::Scope m_saveScope{engine::Paths::Folder::PersistentData, m_save.path()};
    ScopedRemoteValues m_remote{world};

protected:
    // The fetched remote values from now on; analytics events are always switched on.
    void SetRemote(std::map<std::string, std::string> values) {
        values.emplace("firebase_analytics_enabled", "1");
        m_remote.Set(std::move(values));
    }
};

}  // namespace test
