/*
 * Sets up a world with the catalogue, the languages and a screen manager, and gives race screen
 * tests short ways to set stocks, open screens and read what is on top. The opening helpers ask
 * the manager for a screen and then step the world; the Top helpers read the manager's current GUI
 * afterwards. Configuration, language and time scale are shared by the whole process, so the
 * destructor puts them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/inventory/inventory_world.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/fake_platform_prefs.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/device_language.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/native/internet_reachability.h"
#include "race/register_types.h"
#include "race/screens/gui_button_item_multiplayer.h"
#include "race/screens/gui_button_pickup.h"
#include "race/screens/gui_multiplayer_home.h"
#include "screens/register_types.h"
#include "screens/support/screen_manager.h"
#include "support/log_capture.h"

namespace test {

// The game's inventory and screen table in a screen manager, with English texts and the
// built-in remote values; the race home and its popups come from their real templates.
class RaceScreensTest : public InventoryWorld {
protected:
    using Kind = MultiplayerConsumableType;
    using Home = ZK::UI::Multiplayer::GUIMultiplayerHome;
    static constexpr int kHome = UI::ConstGUI::multiplayerHome;

    // Game and race types are registered before the catalogue and the manager are built.
    // Configuration is reset and the language shut down first, so nothing an earlier test left
    // carries over, and the device language is English before InitLanguage runs.
    RaceScreensTest() {
        RegisterGameTypes();
        RegisterRaceTypes();
        Configuration::Reset();
        Configuration::LoadValues();
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::English);
        Language::LanguageSettings::InitLanguage(m_platformPrefs);
        inventory = &StartCatalogue();
        manager = MakeScreenManager(*world);
        world->StepFrames(2);
    }
    // m_platformPrefs, which InitLanguage was given, is still alive while this body shuts the
    // language down, because members are destroyed after it.
    ~RaceScreensTest() override {
        engine::Time::SetTimeScale(1.0f);
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown);
        Configuration::Reset();
    }

    // Mine, Bubble, Bazooka, SpeedBoost, UltimateOrb.
    void SetPickups(const std::vector<float>& stocks) const {
        // The list index plus one is the kind's value, so {0, 3, 0, 0, 0} gives Bubble, value 2, a
        // stock of 3. A shorter list leaves the remaining kinds as they were.
        for (std::size_t i = 0; i < stocks.size(); ++i) Pickup(static_cast<Kind>(i + 1))->SetStock(stocks[i]);
    }
    ZK::Store::TovoMultiplayerConsumableProduct* Pickup(const Kind kind) const {
        return inventory->GetMultiplayerConsumableProduct(kind);
    }
    ZK::Store::TovoConsumableProduct* Box() const { return inventory->GetConsumableProduct(ConsumableType::PickupBox); }
    float TotalPickups() const {
        float total = 0.0f;
        for (const auto* const product : inventory->GetMultiplayerConsumableProducts()) total += product->stock();
        return total;
    }
    // The slots as the inventory keeps them.
    TovoInventory::Slots Slots() const { return inventory->equippedMultiplayerConsumables(); }

    int Top() const { return manager->currentGUIId(); }
    template <class T = UI::GUIBase>
    T* TopScreen() const {
        // Null when the current screen is of another type, so one null check covers both presence
        // and type.
        return dynamic_cast<T*>(manager->currentGUI());
    }
    template <class T = UI::GUIBase>
    T* TopPage() const {
        // A popup such as the error screen is a container, and its own current GUI is the page.
        // Null if the top screen is no container or the page is of another type.
        auto* const container = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
        return container ? dynamic_cast<T*>(container->currentGUI()) : nullptr;
    }
    // Opens the race home as the main menu does and lets its show end.
    Home* OpenHome() {
        manager->ReplaceUI(kHome);
        world->StepFrames(30);
        return TopScreen<Home>();
    }
    // The home with its item panel shown, as the player opens it before picking.
    Home* OpenHomeWithItems() {
        Home* const home = OpenHome();
        // A null home skips the panel and is returned as null, so the test must check it.
        if (home) home->ShowPanelItems();
        world->StepFrames(30);
        return home;
    }
    // The extras alternate keys and values, such as "index" followed by a page id. Nothing is
    // returned; read the outcome with Top, TopScreen or TopPage.
    void Popup(const int id, const UI::ExtraPairs& extras = {}) {
        manager->ShowPopup(id, extras);
        world->StepFrames(30);
    }
    void Frames(const int frames = 30) const { world->StepFrames(frames); }

    // A pointer at the centre of the object's rectangle.
    static engine::ui::PointerEventData PointerOn(const engine::Component& target) {
        engine::ui::PointerEventData pointer;
        const auto* const rect = target.gameObject().GetComponent<engine::ui::RectTransform>();
        // Without a RectTransform the pointer keeps its default position.
        if (rect) pointer.position = engine::ui::RectTransformUtility::ScreenCenter(*rect);
        return pointer;
    }

    // The world belongs to the base class, so it exists before this scope starts and outlives it.
    engine::World::Scope m_scope{*world};
    FakePlatformPrefs m_platformPrefs;
    LogCapture log;
    // Neither this pointer nor manager owns its object; the constructor sets both.
    TovoInventory* inventory = nullptr;
    UI::GUIManager* manager = nullptr;
};

}  // namespace test
