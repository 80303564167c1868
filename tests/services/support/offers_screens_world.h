#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_tovo_manager.h"
#include "economy/register_types.h"
#include "economy/store/player_prefs_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "engine/ui/register_ui_types.h"
#include "foundation/config/configuration.h"
#include "gui/language/language_settings.h"
#include "gui/register_types.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/native/local_native_bridge.h"
#include "services/register_types.h"
#include "support/data_folder.h"
#include "support/remote_values_fixture.h"

namespace test {

// A headless world with the game's inventory catalogue, an offer manager, a screen manager
// whose database holds the pack store (2) and an offer pop-up (31) of six plain pages, the
// built-in remote defaults, a fresh preference store, a local native bridge and a wall clock the
// test sets (local time = UTC, a Monday at 10:00).
class OffersScreensWorld : public ::testing::Test {
protected:
    using Clock = engine::Clock;

    OffersScreensWorld() {
        engine::ui::RegisterUiTypes();
        RegisterGuiTypes();
        RegisterEconomyTypes();
        RegisterServicesTypes();
        Clock::SetLocalOffsetTicks(0);
        Clock::SetUtcNowForTests(Clock::TicksFromDateTime({2026, 3, 2, 10, 0, 0}).value());
    }
    // The texts read here came from this test's data folder: the next test reads its own.
    ~OffersScreensWorld() override {
        Configuration::Reset();
        Language::LanguageSettings::Shutdown();
    }

    void SetRemote(std::map<std::string, std::string> values) { remote.Set(std::move(values)); }

    static void Advance(const std::int64_t ticks) { Clock::SetUtcNowForTests(Clock::UtcNowTicks() + ticks); }

    // The inventory, the offer manager and the screen manager, started.
    void StartEconomyAndScreens() {
        engine::GameObject* const inventoryTemplate = world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory");
        ASSERT_NE(inventoryTemplate, nullptr);
        inventory = world.Instantiate(*inventoryTemplate)->GetComponent<ZK::Store::TovoInventory>();
        engine::GameObject* const managerTemplate = world.resources().LoadTemplate("Managers/GUIManager");
        ASSERT_NE(managerTemplate, nullptr);
        guiManager = world.Instantiate(*managerTemplate)->GetComponent<UI::GUIManager>();
        RestartOffers();
    }

    // A new offer manager in place of the last one, through its start-up (it reads the remote
    // values of now).
    void RestartOffers() {
        if (offers) world.DestroyImmediate(&offers->gameObject());
        offers = world.CreateGameObject("Offers")->AddComponent<OfferTovoManager>();
        world.StepFrames(3);
    }

    template <class T>
    T* AddComponent(const std::string& name) {
        return world.CreateGameObject(name)->AddComponent<T>();
    }

    void RunSeconds(const double seconds) {
        for (int frame = 0; frame < static_cast<int>(std::ceil(seconds * 4.0)); ++frame) world.Step(0.25);
    }

    engine::ClockScope clock;
    PlayerPrefsFolder prefs;
    // The game's data folder, read before the test's own replaces it.
    const std::filesystem::path gameData = engine::Paths::DataPath();
    DataFolder data;
    // Written before anything reads the folder.
    const bool m_dataWritten = WriteData();
    platform::LocalNativeBridge bridge;
    engine::World world;
    ScopedRemoteValues remote{world};
    ZK::Store::TovoInventory* inventory = nullptr;
    OfferTovoManager* offers = nullptr;
    UI::GUIManager* guiManager = nullptr;

private:
    engine::ServiceRegistry::Scope<platform::NativeBridge> m_bridgeScope =
        world.services().Install<platform::NativeBridge>(bridge);

    // The catalogue, the remote defaults and the string tables of the game, and screens of the
    // test's own.
    bool WriteData() const {
        for (const char* file : {"Prefabs/Inventory/TovoInventory.json", "RemoteConfig/Defaults.json"}) {
            std::ifstream in(gameData / file, std::ios::binary);
            data.Write(file, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        }
        std::filesystem::copy(gameData / "Language", data.path() / "Language", std::filesystem::copy_options::recursive);
        std::string pages;
        std::string refs;
        for (int page = 0; page < 6; ++page) {
            const std::string name = "Page" + std::to_string(page);
            refs += std::string(page ? ", " : "") + R"({"ref": ")" + name + R"("})";
            pages += std::string(page ? ", " : "") + R"({"name": ")" + name + R"(", "components": [{"type": "UI.GUIBase"}]})";
        }
        data.Write("Screens/GUI_Push.json", R"({"name": "GUI_Push", "components": [{"type": "UI.GUISubGUIBase",
            "fields": {"m_subGuis": [)" + refs + R"(]}}], "children": [)" + pages + "]}");
        data.Write("Screens/GUIIAPStore.json", R"({"name": "GUIIAPStore", "components": [{"type": "UI.GUIBase"}]})");
        data.Write("DAO/UIDataBase.json", R"({"m_data": [{"id": 2, "m_ui": "Screens/GUIIAPStore"},
            {"id": 31, "m_ui": "Screens/GUI_Push"}]})");
        data.Write("Managers/GUIManager.json", R"({"name": "GUI Manager", "components": [{"type": "UI.GUIManager",
            "fields": {"m_content": {"ref": "Content"}, "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
        return true;
    }
};

}  // namespace test
