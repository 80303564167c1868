/*
 * Sets up a small world in which the rate popup can be opened, pressed and closed by tests. The
 * constructor registers the component types, writes the data files, installs the remote values and
 * only then loads the screen manager, which depends on all of these. Tests then act through
 * OpenPage and Press, let time pass with Step, and read the outcome through Top, TopPageIndex and
 * the recording link opener.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "economy/store/player_prefs_folder.h"
#include "engine/animation/register_animation_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/widgets/button.h"
#include "foundation/config/configuration.h"
#include "gui/register_types.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "support/game_data_file.h"
#include "platform/links/local_link_opener.h"
#include "support/data_folder.h"
#include "support/log_capture.h"
#include "support/remote_values_fixture.h"

namespace ratetest {

// When Top() returns this id again, the popup has closed.
inline constexpr int kBaseScreen = 1;

// The screen manager over the game's rate popup (30) and a plain screen 1 under it, with the
// game's remote defaults, a fresh preference store and a recording link opener.
class RateTest : public ::testing::Test {
protected:
    RateTest() {
        engine::ui::RegisterUiTypes();
        engine::RegisterAnimationTypes();
        RegisterGuiTypes();
        // These two are copies of the game's own files, so a change to the popup's layout or the
        // remote defaults reaches the tests.
        for (const char* path : {"Prefabs/GUI/GUI_Rate.json", "RemoteConfig/Defaults.json"}) data.Write(path, test::GameDataFile(path));
        data.Write("Screens/Base.json", R"({"name": "Base", "components": [{"type": "UI.GUIBase"}]})");
        data.Write("DAO/UIDataBase.json", R"({"m_data": [{"id": 1, "m_ui": "Screens/Base"},
            {"id": 30, "m_ui": "Prefabs/GUI/GUI_Rate"}]})");
        data.Write("Managers/GUIManager.json", R"({"name": "GUI Manager", "components": [{"type": "Canvas"},
            {"type": "UI.GUIManager", "fields": {"m_content": {"ref": "Content"}, "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
        Configuration::Reset();
        // Created here rather than with the members, so that the defaults file is written and the
        // configuration reset before the remote values exist.
        remote.emplace(world);
        engine::GameObject* made = world.Instantiate(*world.resources().LoadTemplate("Managers/GUIManager"));
        made->SetName("GUI Manager");
        manager = made->GetComponent<UI::GUIManager>();
        manager->ShowPopup(kBaseScreen);
        Step(3);
    }
    // The configuration is static and outlives the fixture; without the reset a play count would
    // leak into the next test.
    ~RateTest() override { Configuration::Reset(); }

    void Step(int frames = 1) { world.StepFrames(frames); }
    void SetRemote(std::map<std::string, std::string> values) { remote->Set(std::move(values)); }

    int Top() const { return manager->currentGUIId(); }
    int TopPageIndex() const {
        // The result is -1 when the top screen has no pages, as with the base screen.
        const auto* const popup = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
        return popup ? popup->currentIndex() : -1;
    }
    UI::GUIBase* TopPage() const {
        const auto* const popup = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
        return popup ? popup->currentGUI() : nullptr;
    }
    // Opens the popup on `page` as CheckShowRate does and lets it show.
    UI::GUIBase* OpenPage(int page) {
        // Goes straight to the manager, past the due test, the session limit and the caller list.
        manager->ShowPopup(UI::ConstGUI::rate, UI::ExtraPairs{"index", page});
        Step(3);
        return TopPage();
    }
    // A failed ASSERT leaves only this helper, not the calling test, which runs on with the
    // failure recorded.
    static void Press(const UI::GUIBase& page, const std::string& path) {
        engine::Transform* const found = page.transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        auto* const button = found->gameObject().GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        // Fires the click event directly, without any pointer input.
        button->onClick.Invoke();
    }

    // Members are destroyed in reverse order, so the world goes before the folders it reads from,
    // and the link opener outlives the scope that registers it.
    test::PlayerPrefsFolder prefs;
    test::DataFolder data;
    engine::World world;
    engine::World::Scope scope{world};
    std::optional<test::ScopedRemoteValues> remote;
    platform::LocalLinkOpener links;
    engine::ServiceRegistry::Scope<platform::LinkOpener> linksScope = world.services().Install<platform::LinkOpener>(links);
    test::LogCapture log;
    UI::GUIManager* manager = nullptr;
};

}  // namespace ratetest
