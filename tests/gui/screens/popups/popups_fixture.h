/*
 * Sets up a world in which the popup tests can open, read and press the game's popups. The
 * constructor writes templates, database and texts, starts the language, creates the manager and
 * shows the plain screen, so every test begins with that screen alone on the stack. OpenPage then
 * shows a page, and Text and Press reach its labels and buttons by node name. These helpers look
 * the popup up anew at each call, so they keep no pointer to a screen that has closed.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/register_animation_types.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/input/scripted_input.h"
#include "engine/resources/resources.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/widgets/button.h"
#include "gui/language/language_fixture.h"
#include "gui/register_types.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "support/game_data_file.h"

namespace popuptest {

// Has to match the id of the "Screens/Base" record written below; tests compare the stack with it
// once the popups are gone.
inline constexpr int kBaseScreen = 1;

// The screen manager over the game's own popup templates (screens 32, 42 and 43), a plain screen
// 1 under them and a plain stand-in for the loading overlay 34, with English texts.
class PopupsTest : public test::LanguageFixture {
protected:
    PopupsTest() {
        // Types are registered first because the templates name their components by type, and
        // instantiating them needs those names.
        engine::ui::RegisterUiTypes();
        engine::RegisterAnimationTypes();
        RegisterGuiTypes();
        for (const char* name : {"GUI_PopupsGeneric", "GUI_TutorialPopUpLvls", "GUI_TutorialPopUpMP"}) {
            const std::string path = std::string("Prefabs/GUI/") + name + ".json";
            // Copies the real prefab under the same path, so the tests run against the nodes,
            // labels and wired buttons the game uses.
            data.Write(path, test::GameDataFile(path));
        }
        data.Write("Screens/Base.json", R"({"name": "Base", "components": [{"type": "UI.GUIBase"}]})");
        data.Write("Screens/Loading.json", R"({"name": "Loading", "components": [{"type": "UI.GUIBase"}]})");
        data.Write("DAO/UIDataBase.json", R"({"m_data": [{"id": 1, "m_ui": "Screens/Base"},
            {"id": 32, "m_ui": "Prefabs/GUI/GUI_PopupsGeneric"}, {"id": 34, "m_ui": "Screens/Loading"},
            {"id": 42, "m_ui": "Prefabs/GUI/GUI_TutorialPopUpLvls"}, {"id": 43, "m_ui": "Prefabs/GUI/GUI_TutorialPopUpMP"}]})");
        data.Write("Managers/GUIManager.json", R"({"name": "GUI Manager", "components": [{"type": "Canvas"},
            {"type": "UI.GUIManager", "fields": {"m_content": {"ref": "Content"}, "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
        WriteConfiguration("English", "English");
        WriteTable("English", {{"exit_lbl", "Leave the game?"}, {"score_lbl", "Score {0} of {1}"},
                               {"title_lbl", "A title"}, {"wait_lbl_title", "Please wait..."}});
        // Comes after the configuration and the table are written, and before any screen exists
        // that could ask for a text.
        InitLanguage();
        engine::GameObject* made = world.Instantiate(*world.resources().LoadTemplate("Managers/GUIManager"));
        // The lookups below start at "GUI Manager/", so the instance must carry exactly this name.
        made->SetName("GUI Manager");
        manager = made->GetComponent<UI::GUIManager>();
        manager->ShowPopup(kBaseScreen);
        // Lets the base screen finish opening, so the popup a test opens next does not meet its
        // back lock.
        Step(3);
    }

    void Step(int frames = 1) { world.StepFrames(frames); }

    // Opens page `page` of the generic popups with the page's extras, as the game does, and lets
    // the page start.
    void OpenPage(int page, const UI::ExtraPairs& pairs) {
        manager->ShowPopup(UI::ConstGUI::popupGeneric, UI::ExtraPairs{"index", page});
        // The extras must be put in before the first step, because the page reads them when it
        // starts. The container has just become the current screen and passes them to its current
        // page.
        UI::GUISubGUIBase::PutExtra(manager->currentGUI(), pairs);
        Step(2);
    }
    // Null when the current screen is not a container, for example once the popup has closed.
    UI::GUISubGUIBase* container() const { return dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI()); }
    UI::GUIBase* page(int index) const {
        const UI::GUISubGUIBase* popups =
            dynamic_cast<UI::GUISubGUIBase*>(manager->Contains(UI::ConstGUI::popupGeneric) ? FindScreen() : nullptr);
        return popups ? popups->GetSubGUI(index) : nullptr;
    }
    UI::GUIBase* FindScreen() const {
        // The name is the prefab's own with the suffix an instance gets.
        engine::GameObject* object = world.Find("GUI Manager/Content/GUI_PopupsGeneric(Clone)");
        return object ? object->GetComponent<UI::GUIBase>() : nullptr;
    }
    // The text of a label of a page ("Title", "Description"); "<none>" when the page has none.
    std::string Text(int pageIndex, const std::string& label) const {
        UI::GUIBase* const shown = page(pageIndex);
        engine::Transform* const node = shown ? shown->transform().Find(label) : nullptr;
        const engine::ui::MeshText* text = node ? node->gameObject().GetComponent<engine::ui::MeshText>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Clicks a button of a page through its wired call.
    void Press(int pageIndex, const std::string& button) const {
        UI::GUIBase* const shown = page(pageIndex);
        engine::Transform* const node = shown ? shown->transform().Find(button) : nullptr;
        // A failed ASSERT leaves only this helper, not the calling test; it also requires the
        // helper to return void.
        ASSERT_NE(node, nullptr) << button;
        // No pointer or raycast is involved, so the call arrives even while the page's input is
        // off.
        node->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    // The plain screen under the popups.
    UI::GUIBase* FindBase() const {
        engine::GameObject* object = world.Find("GUI Manager/Content/Base(Clone)");
        return object ? object->GetComponent<UI::GUIBase>() : nullptr;
    }
    bool PopupOpen() const { return manager->Contains(UI::ConstGUI::popupGeneric); }

    engine::ScriptedInput input{world};
    UI::GUIManager* manager = nullptr;
};

}  // namespace popuptest
