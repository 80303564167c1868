/*
 * Checks which screen templates stay in memory when a scene loads. The first two tests call the
 * static set functions with plain lists. The others build a "Menu" scene with a manager and the
 * memory control, open some screens, load every template and then load a further scene. What
 * LoadedIds still finds shows what was kept or loaded again. The database lists the five ids in
 * ascending order, and the expected lists follow that order.
 */
#include "gui/screens/memory/gui_memory_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/resources/unused_assets.h"
#include "engine/ui/register_ui_types.h"
#include "foundation/data/ui_data_base.h"
#include "gui/register_types.h"
#include "gui/screens/gui_manager.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

using UIForced = GUIMemoryControl::UIForced;

// The open screens come first, in stack order, followed by the ids of the matching entry. For
// "Home" that is 1, 32 and then 6; the 7 of the second "Home" entry is not merged in. Scene names
// compare by case, so "home" matches no entry and adds nothing.
TEST(GUIMemoryControlSets, KeepTheOpenScreensAndTheFirstIgnoreEntryOfTheScene) {
    const std::vector<int> stack{1, 32};
    const std::vector<UIForced> ignore{{"Game", {21, 15}}, {"Home", {6}}, {"Home", {7}}};
    const struct {
        const char* scene;
        std::vector<int> keep;
    } cases[] = {
        {"Home", {1, 32, 6}},
        {"Game", {1, 32, 21, 15}},
        {"home", {1, 32}},
        {"Other", {1, 32}},
    };
    for (const auto& c : cases) EXPECT_EQ(GUIMemoryControl::KeepIds(stack, ignore, c.scene), c.keep) << c.scene;
    EXPECT_EQ(GUIMemoryControl::KeepIds({}, ignore, "Home"), (std::vector<int>{6}));
}

TEST(GUIMemoryControlSets, LoadTheFirstForceEntryOfTheSceneLastToFirst) {
    const std::vector<UIForced> force{{"Home", {1, 5, 9}}, {"Home", {2}}};
    const UIForced* home = GUIMemoryControl::FirstForScene(force, "Home");
    ASSERT_NE(home, nullptr);
    // The entry's ids are walked backwards: 1, 5, 9 becomes 9, 5, 1.
    EXPECT_EQ(GUIMemoryControl::LoadOrder(*home), (std::vector<int>{9, 5, 1}));
    EXPECT_EQ(GUIMemoryControl::FirstForScene(force, "Game"), nullptr);
}

// A manager and the memory control in scene "Menu" over a screen database of five templates.
class GUIMemoryControlTest : public ::testing::Test {
protected:
    GUIMemoryControlTest() {
        // The component types have to be registered before the scene and the templates that name
        // them are loaded.
        engine::ui::RegisterUiTypes();
        RegisterGuiTypes();
        std::string records;
        // Each id gets a template file and a database record: 5 gives Screens/S5.json and a record
        // whose m_ui is "Screens/S5", without the extension.
        for (const int id : kIds) {
            const std::string name = "S" + std::to_string(id);
            data.Write("Screens/" + name + ".json", R"({"name": ")" + name + R"(", "components": [{"type": "UI.GUIBase"}]})");
            records += std::string(records.empty() ? "" : ", ") + R"({"id": )" + std::to_string(id) +
                       R"(, "m_ui": "Screens/)" + name + R"("})";
        }
        data.Write("DAO/UIDataBase.json", R"({"m_data": [)" + records + "]}");
        data.Write("Scenes/Menu.json", R"({"objects": [
            {"name": "GUI Manager", "components": [{"type": "UI.GUIManager", "fields": {
              "m_content": {"ref": "GUI Manager/Content"}, "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}],
             "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
            {"name": "Memory", "components": [{"type": "GUIMemoryControl", "fields": {
              "m_uiDataBase": {"asset": "DAO/UIDataBase"}, "m_guiManager": {"ref": "GUI Manager"},
              "m_ignoreUnloadInterfaces": [{"sceneName": "Home", "uiIds": [5]}, {"sceneName": "Home", "uiIds": [40]}],
              "m_forceLoadInterfaces": [{"sceneName": "Home", "uiIds": [40, 6]}, {"sceneName": "Home", "uiIds": [5]}]}}]}]})");
        for (const char* scene : {"Home", "Other"}) data.Write(std::string("Scenes/") + scene + ".json", R"({"objects": []})");
        world.LoadScene("Menu");
        world.Step();
        manager = world.FindObjectOfType<UI::GUIManager>();
        database = world.resources().Load<Tovo::DAO::UIDataBase>("DAO/UIDataBase");
        world.Step();
    }

    void LoadEverything() {
        // The returned template is not used; the call is made for its effect of loading it.
        for (Tovo::DAO::UIData& record : database->data()) record.ui<engine::GameObject>();
    }
    std::vector<int> LoadedIds() const {
        std::vector<int> loaded;
        for (const Tovo::DAO::UIData& record : database->data()) {
            // Looks at the content already loaded instead of calling ui(), which would load the
            // template and spoil the result.
            if (record.uiAsset().loadedContent()) loaded.push_back(record.id);
        }
        return loaded;
    }

    static constexpr int kIds[] = {1, 5, 6, 32, 40};
    test::DataFolder data;
    engine::World world;
    test::LogCapture log;
    UI::GUIManager* manager = nullptr;
    Tovo::DAO::UIDataBase* database = nullptr;
};

TEST_F(GUIMemoryControlTest, ASceneLoadKeepsTheStackAndTheIgnoredScreensAndPreloadsTheForcedOnes) {
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(database, nullptr);
    manager->ShowPopup(1);
    manager->ShowPopup(32);
    world.StepFrames(3);
    ASSERT_EQ(manager->guiStack(), (std::vector<int>{1, 32}));
    // With all five loaded first, a template missing later must have been dropped by the scene
    // load.
    LoadEverything();
    const int requests = engine::UnloadUnusedAssetsRequests();

    // Loading additively keeps the "Menu" objects alive, so the same manager and memory control
    // see both scene loads.
    world.LoadScene("Home", engine::LoadSceneMode::Additive);
    world.Step();
    // 1 and 32 are open, 5 is kept by the first ignore entry; 6 and 40 are loaded again by the
    // first force entry; the second entries of both lists do not count.
    EXPECT_EQ(LoadedIds(), (std::vector<int>{1, 5, 6, 32, 40}));
    // One scene load asks for the unused assets to be released exactly once, however many
    // templates it drops.
    EXPECT_EQ(engine::UnloadUnusedAssetsRequests(), requests + 1);

    world.LoadScene("Other", engine::LoadSceneMode::Additive);
    world.Step();
    // This scene is in neither list, so 5, 6 and 40, which "Home" had kept or loaded, go away and
    // only the open screens remain.
    EXPECT_EQ(LoadedIds(), (std::vector<int>{1, 32}));
}

TEST_F(GUIMemoryControlTest, ASceneInNoListKeepsOnlyTheOpenScreens) {
    manager->ShowPopup(6);
    world.StepFrames(3);
    LoadEverything();
    world.LoadScene("Other", engine::LoadSceneMode::Additive);
    world.Step();
    EXPECT_EQ(LoadedIds(), (std::vector<int>{6}));
}

TEST_F(GUIMemoryControlTest, UnloadAllDropsEveryTemplate) {
    manager->ShowPopup(6);
    world.StepFrames(3);
    LoadEverything();
    world.FindObjectOfType<GUIMemoryControl>()->UnLoadAllUIs();
    // Screen 6 is still open here, yet its template goes too: unlike a scene load, this call
    // spares nothing on the stack.
    EXPECT_TRUE(LoadedIds().empty());
}

}  // namespace
