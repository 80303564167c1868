#pragma once

#include <gtest/gtest.h>

#include <string>

#include "character/sets/set_manager.h"
#include "character/support/sets_world.h"
#include "foundation/prefs/fake_platform_prefs.h"
#include "gui/language/device_language.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "screens/register_types.h"
#include "screens/sets/set_part_slot.h"

namespace test {

// The game's set screen (38) in the screen manager with stand-ins for the main menu (1), the
// customiser store (4), the no-coins popup (9, three plain pages), the missions map (6) and the
// in-app store (2), over the sets world with English texts and runners named by character.
class SetsScreenTest : public SetsWorld {
protected:
    SetsScreenTest() {
        RegisterScreensTypes();
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::English);
        for (const char* name : {"Base", "Store", "Map", "InApp"}) {
            data.Write(std::string("Screens/") + name + ".json",
                       std::string(R"({"name": ")") + name + R"(", "components": [{"type": "UI.GUIBase"}]})");
        }
        data.Write("Screens/NoCoins.json", R"({"name": "NoCoins", "components": [{"type": "UI.GUISubGUIBase",
            "fields": {"m_subGuis": [{"ref": "P0"}, {"ref": "P1"}, {"ref": "P2"}]}}], "children": [
            {"name": "P0", "active": false, "components": [{"type": "UI.GUIBase"}]},
            {"name": "P1", "active": false, "components": [{"type": "UI.GUIBase"}]},
            {"name": "P2", "active": false, "components": [{"type": "UI.GUIBase"}]}]})");
        data.Write("DAO/UIDataBase.json", R"({"m_data": [{"id": 1, "m_ui": "Screens/Base"}, {"id": 2, "m_ui": "Screens/InApp"},
            {"id": 4, "m_ui": "Screens/Store"}, {"id": 6, "m_ui": "Screens/Map"}, {"id": 9, "m_ui": "Screens/NoCoins"},
            {"id": 38, "m_ui": "Prefabs/GUI/GUI_Sets"}]})");
        data.Write("Managers/GUIManager.json", R"({"name": "GUI Manager", "components": [{"type": "Canvas"},
            {"type": "UI.GUIManager", "fields": {"m_content": {"ref": "Content"}, "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
        NameRunnersByCharacter();
    }
    // The inventory, the registry, the set manager and the screen manager; call after the test
    // wrote its own files.
    void StartScreens() {
        Language::LanguageSettings::InitLanguage(m_platformPrefs);
        Start();
        world.CreateGameObject("Sets")->AddComponent<ZK::SetManager>();
        engine::GameObject* const made = world.Instantiate(*world.resources().LoadTemplate("Managers/GUIManager"));
        made->SetName("GUI Manager");
        manager = made->GetComponent<UI::GUIManager>();
        world.Step();
    }
    ~SetsScreenTest() override {
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown);
    }

    // Shows a stand-in screen as the one under the popups.
    void ShowBase(int id) {
        manager->ShowPopup(id);
        world.StepFrames(3);
    }
    // Opens page `page` of the set screen with its extras, as the game does.
    void OpenSets(int page, const UI::ExtraPairs& extras) {
        manager->ShowPopup(UI::ConstGUI::sets, UI::ExtraPairs{"index", page});
        UI::GUISubGUIBase::PutExtra(manager->currentGUI(), extras);
        world.StepFrames(3);
    }
    UI::GUISubGUIBase* Sets() const {
        engine::GameObject* object = world.Find("GUI Manager/Content/GUI_Sets(Clone)");
        return object ? object->GetComponent<UI::GUISubGUIBase>() : nullptr;
    }
    template <class Page>
    Page* SetsPage(int index) const {
        UI::GUISubGUIBase* const sets = Sets();
        return sets ? dynamic_cast<Page*>(sets->GetSubGUI(index)) : nullptr;
    }
    ZK::UI::PartProducts SetParts(CharacterCustomizationSet set) const { return inventory->GetSetParts(set); }

    FakePlatformPrefs m_platformPrefs;
    UI::GUIManager* manager = nullptr;
};

}  // namespace test
