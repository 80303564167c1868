#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "economy/inventory/inventory_world.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/fake_platform_prefs.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/device_language.h"
#include "gui/language/language_settings.h"
#include "gui/screens/gui_manager.h"
#include "screens/register_types.h"
#include "screens/scratch/ui_brush.h"
#include "screens/support/screen_manager.h"
#include "support/log_capture.h"

namespace stationtest {

// The game's inventory and screen table in a screen manager, English texts and the built-in
// remote values, for the station (28) and prize-ticket (10) popups.
class StationWorld : public test::InventoryWorld {
protected:
    StationWorld() {
        RegisterGameTypes();
        Configuration::Reset();
        Configuration::LoadValues();
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::English);
        Language::LanguageSettings::InitLanguage(m_platformPrefs);
        inventory = &StartCatalogue();
    }
    ~StationWorld() override {
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown);
        Configuration::Reset();
    }

    void StartManager() {
        manager = test::MakeScreenManager(*world);
        world->StepFrames(2);
    }
    // Opens the popup (with the extras) and lets its show transition end.
    template <class Screen>
    Screen* Open(const int id, const UI::ExtraPairs& extras = {}) {
        if (!manager) StartManager();
        manager->ShowPopup(id, extras);
        world->StepFrames(3);
        return dynamic_cast<Screen*>(manager->currentGUI());
    }
    // Strokes of the brush over the whole mask, row by row, until more than `fraction` of it
    // is scraped.
    static void ScrapeBeyond(UIBrush& brush, const float fraction) {
        const engine::Texture2D* const mask = brush.mask();
        ASSERT_NE(mask, nullptr);
        for (int y = 0; y < mask->height() && brush.GetScrapingPercentage() <= fraction; y += 8) {
            for (int x = 0; x < mask->width() && brush.GetScrapingPercentage() <= fraction; x += 8) {
                brush.TextureBrush({static_cast<float>(x), static_cast<float>(y)});
            }
        }
        ASSERT_GT(brush.GetScrapingPercentage(), fraction);
    }
    float Coins() const { return inventory->GetCurrencyStock(CurrencyType::virtualCoin); }
    float Stock(std::string_view id) const { return inventory->FindProduct(id)->stock(); }

    engine::World::Scope m_scope{*world};
    test::FakePlatformPrefs m_platformPrefs;
    test::LogCapture log;
    TovoInventory* inventory = nullptr;
    UI::GUIManager* manager = nullptr;
};

}  // namespace stationtest
