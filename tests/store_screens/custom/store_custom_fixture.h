#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/support/sets_world.h"
#include "engine/core/game_object.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/analytics/recording_analytics_service.h"
#include "run/runner/zorvik_character.h"
#include "screens/register_types.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/register_types.h"
#include "store_screens/custom/gui_store_custom.h"
#include "store_screens/custom/gui_store_custom_base.h"
#include "store_screens/custom/store_custom_preview_stage.h"
#include "support/log_capture.h"

namespace test {

// The game's customisation store (screen 4) in the screen manager over the sets world, with
// stand-ins for the main menu (1), the no-coins popup (9, four plain pages) and the set popup
// (38, six plain pages), and the recording analytics service behind a started sender.
class StoreCustomTest : public SetsWorld {
protected:
    using Record = platform::RecordingAnalyticsService::Record;

    // This prepares types and files and leaves the start to StartScreens, so a derived constructor
    // can still add or replace files.
    StoreCustomTest() {
        RegisterScreensTypes();
        RegisterServicesTypes();
        for (const char* folder : {"Prefabs/GUI/Store", "Prefabs/GUI/Icons"}) CopyGameFolder(folder);
        CopyGameFile("Prefabs/GUI/GUI_StoreCustom.json");
        data.Write("Screens/Base.json", R"({"name": "Base", "components": [{"type": "UI.GUIBase"}]})");
        data.Write("Screens/NoCoins.json", Popup("NoCoins", 4));
        data.Write("Screens/Sets.json", Popup("Sets", 6));
        data.Write("DAO/UIDataBase.json", R"({"m_data": [{"id": 1, "m_ui": "Screens/Base"},
            {"id": 4, "m_ui": "Prefabs/GUI/GUI_StoreCustom"}, {"id": 9, "m_ui": "Screens/NoCoins"},
            {"id": 38, "m_ui": "Screens/Sets"}]})");
        data.Write("Managers/GUIManager.json", R"({"name": "GUI Manager", "components": [{"type": "Canvas"},
            {"type": "UI.GUIManager", "fields": {"m_content": {"ref": "Content"}, "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
        NameRunnersByCharacter();
    }

    // A stand-in popup of plain pages P0 ...
    static std::string Popup(const std::string& name, const int pages) {
        // With two pages, refs lists P0 and P1 and children holds the two matching objects; the
        // test on i keeps a comma from leading either list. Entry i of m_subGuis is page Pi, and
        // the pages begin inactive.
        std::string refs;
        std::string children;
        for (int i = 0; i < pages; ++i) {
            const std::string page = "P" + std::to_string(i);
            refs += std::string(i ? ", " : "") + R"({"ref": ")" + page + R"("})";
            children += std::string(i ? ", " : "") + R"({"name": ")" + page +
                        R"(", "active": false, "components": [{"type": "UI.GUIBase"}]})";
        }
        return R"({"name": ")" + name + R"(", "components": [{"type": "UI.GUISubGUIBase", "fields": {"m_subGuis": [)" +
               refs + R"(]}}], "children": [)" + children + "]}";
    }

    // The inventory, the registry, the analytics sender and the screen manager showing the main
    // menu stand-in; call after the test wrote its own files.
    void StartScreens() {
        Start();
        remote->Set({{"firebase_analytics_enabled", "1"}});
        // The recording service has to be installed before the sender component is made and
        // stepped. Keeping the scope in a member keeps the recorder installed after this function
        // returns.
        m_analyticsScope.emplace(world.services().Install<platform::AnalyticsService>(analytics));
        world.CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
        world.Step();
        analytics.WaitForWorkers();
        engine::GameObject* const made = world.Instantiate(*world.resources().LoadTemplate("Managers/GUIManager"));
        // Store looks its screen up by a path that begins with GUI Manager/Content, so the
        // instance needs this exact name.
        made->SetName("GUI Manager");
        manager = made->GetComponent<UI::GUIManager>();
        world.Step();
        manager->ReplaceUI(UI::ConstGUI::mainMenu);
        world.StepFrames(3);
    }
    // The recorder's workers must finish while it still exists, and this body runs before the
    // members are destroyed.
    ~StoreCustomTest() override { analytics.WaitForWorkers(); }

    // Opens the store as the game does, on `page`, and lets the capture run.
    void OpenStore(const int page, const UI::ExtraPairs& more = {}) {
        UI::ExtraPairs extras{"index", page};
        extras.insert(extras.end(), more.begin(), more.end());
        manager->ReplaceUI(UI::ConstGUI::customizerStore, extras);
        // Twelve frames let the store load, show its page and take the capture that later reports
        // are compared with. A test that needs an earlier moment calls ReplaceUI itself.
        world.StepFrames(12);
    }
    ZK::UI::GUIStoreCustom* Store() const {
        engine::GameObject* const object = world.Find("GUI Manager/Content/GUI_StoreCustom(Clone)");
        return object ? object->GetComponent<ZK::UI::GUIStoreCustom>() : nullptr;
    }
    ZK::UI::GUIStoreCustomBase* PartPage(const int index) const {
        ZK::UI::GUIStoreCustom* const store = Store();
        // Null both when the store is not open and when the page at this index is not a part list.
        return store ? dynamic_cast<ZK::UI::GUIStoreCustomBase*>(store->GetSubGUI(index)) : nullptr;
    }
    ZorvikCharacter* Preview() {
        return ZK::UI::StoreCustomPreviewStage::Of(world).zorvikCharacterInstance.Get();
    }
    // The button of that product on the page, or null.
    ZK::UI::ButtonStoreCustomSprite* ButtonOf(const int page, const std::string& id) const {
        const ZK::UI::GUIStoreCustomBase* const found = PartPage(page);
        if (!found) return nullptr;
        for (const engine::Ref<ZK::UI::ButtonStoreCustomSprite>& button : found->buttonsInstances()) {
            if (button && button->id() == id) return button.Get();
        }
        return nullptr;
    }
    // Null counts as not shown. activeSelf reads the object's own flag, so a hidden parent does
    // not change the answer.
    static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }
    static bool Shown(const engine::Component* component) { return component && component->gameObject().activeSelf(); }
    // The top screen's id and the page index it was opened with.
    std::pair<int, int> Top() const {
        const UI::GUIBase* const top = manager->currentGUI();
        // Without a top screen or without an index extra the second value is -1, which cannot be
        // mistaken for page 0.
        return {manager->currentGUIId(), top ? top->GetIntExtra("index", -1) : -1};
    }
    // The extras of the top popup's current page.
    const UI::GUIBase* TopPage() const {
        const auto* const popup = dynamic_cast<const UI::GUISubGUIBase*>(manager->currentGUI());
        return popup ? popup->currentGUI() : nullptr;
    }
    // The select-content reports as "category item".
    std::vector<std::string> Reports() const {
        std::vector<std::string> lines;
        for (const Record& record : analytics.events()) {
            // Events of another name or shape are skipped, so the lines below meet exactly two
            // parameters, category first and item second. Boards and Tiki become the line "Boards
            // Tiki".
            if (record.name != platform::RecordingAnalyticsService::kEventSelectContent || record.parameters.size() != 2) continue;
            lines.push_back(std::get<std::string>(record.parameters[0].value) + " " +
                            std::get<std::string>(record.parameters[1].value));
        }
        return lines;
    }
    std::string Saved(const CharacterType type = CharacterType::Ruv) const {
        return PlayerPrefsString(std::string(CharacterTypeName(type)) + "Customization");
    }
    static std::string PlayerPrefsString(const std::string& key) { return FilePlayerPrefs::GetString(key, ""); }

    // Declared before the scope: members are destroyed in reverse, so the installation ends while
    // the recorder still exists.
    platform::RecordingAnalyticsService analytics;
    std::optional<engine::ServiceRegistry::Scope<platform::AnalyticsService>> m_analyticsScope;
    UI::GUIManager* manager = nullptr;
    LogCapture log;
};

}  // namespace test
