#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "economy/inventory/inventory_world.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/render_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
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
    // The rig's camera, seeing only the prize's layer, draws into the picture of the ticket's
    // "Prize" image, which lies under its scratch surface at the surface's size.
    static void ExpectPrizePictureUnder(const engine::GameObject& rig, const engine::Transform& ticket,
                                        const engine::RenderTexture* picture) {
        const engine::Camera* const camera = rig.GetComponentInChildren<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(camera->targetTexture.Get(), picture);
        const int prizeLayer = engine::Layers::NameToLayer("UI3D");
        EXPECT_EQ(camera->cullingMask, 1 << prizeLayer);
        const engine::Transform* const pivot = rig.transform().Find("Pivot");
        ASSERT_NE(pivot, nullptr);
        ASSERT_GT(pivot->childCount(), 0);
        EXPECT_EQ(pivot->GetChild(0)->gameObject().layer(), prizeLayer);
        const engine::Transform* const image = ticket.Find("Prize");
        const engine::Transform* const surface = ticket.Find("Scratch");
        ASSERT_NE(image, nullptr);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(image->gameObject().GetComponent<engine::ui::RawImage>()->renderTexture.Get(), picture);
        EXPECT_LT(image->GetSiblingIndex(), surface->GetSiblingIndex()) << "drawn under the surface";
        const engine::Rect area = surface->gameObject().GetComponent<engine::ui::RectTransform>()->rect();
        EXPECT_EQ(picture->width(), static_cast<int>(area.width));
        EXPECT_EQ(picture->height(), static_cast<int>(area.height));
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
