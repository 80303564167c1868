/*
 * Builds a headless world in which a test can open screens, click them and inspect the result. The
 * constructor resets the static configuration and language state, starts the catalogue and then
 * puts a live GUI manager in the world. Tests put a popup on top with Open, click with Press, and
 * look at the outcome through the Top helpers and the recording services. The destructor clears
 * the static state again, because it outlives the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "economy/inventory/inventory_world.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "foundation/config/configuration.h"
#include "foundation/data/ui_data_base.h"
#include "foundation/prefs/fake_platform_prefs.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/device_language.h"
#include "gui/language/language_settings.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/games/local_games_service.h"
#include "platform/links/local_link_opener.h"
#include "platform/share/recording_share_sheet.h"
#include "screens/register_types.h"
#include "support/log_capture.h"

namespace test {

// The game's screens over its screen table in a headless world: English texts, the game's
// inventory, and recording stand-ins for the games service, the link opener, the share sheet
// and analytics, which the tests read.
class PopupScreensWorld : public InventoryWorld {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The members, including the service scopes at the end of the class, are initialised before
    // this body runs, so the services are already installed when the manager starts.
    PopupScreensWorld() {
        RegisterGameTypes();
        Configuration::Reset();
        Configuration::LoadValues();
        Language::LanguageSettings::Shutdown();
        // Set between the shutdown and InitLanguage, so the device language is already English
        // when the language settings are initialised.
        Language::DeviceLanguage::Set(Language::SystemLanguage::English);
        Language::LanguageSettings::InitLanguage(m_platformPrefs);
        inventory = &StartCatalogue();
        StartManager();
    }
    ~PopupScreensWorld() override {
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown);
        Configuration::Reset();
    }

    void Steps(const int frames) {
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    int Top() const { return manager->currentGUIId(); }
    UI::GUIBase* TopScreen() const { return manager->currentGUI(); }
    // The page shown by the multi-page screen on top; null when the top is not one.
    UI::GUIBase* TopPage() const {
        const auto* const popup = dynamic_cast<UI::GUISubGUIBase*>(TopScreen());
        return popup ? popup->currentGUI() : nullptr;
    }
    // Gives -1 both when the top screen has no pages and when there is no top screen, since
    // dynamic_cast of a null pointer yields null.
    int TopPageIndex() const {
        const auto* const popup = dynamic_cast<UI::GUISubGUIBase*>(TopScreen());
        return popup ? popup->currentIndex() : -1;
    }
    // Opens popup `id` with the extras and lets its show end.
    void Open(const int id, const UI::ExtraPairs& extras = {}) {
        manager->ShowPopup(id, extras);
        Steps(5);
    }
    // Clicks the button at `path` under `screen`.
    static void Press(const UI::GUIBase& screen, const std::string& path) {
        engine::Transform* const found = screen.transform().Find(path);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(found, nullptr) << path;
        auto* const button = found->gameObject().GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        // The click event is invoked directly, with no pointer input involved.
        button->onClick.Invoke();
    }
    static engine::GameObject* Part(const UI::GUIBase& screen, const std::string& path) {
        engine::Transform* const found = screen.transform().Find(path);
        // EXPECT is used because ASSERT cannot return from a function with a result. A missing
        // part is reported as a failure and comes back as null, so callers must not dereference it
        // unchecked.
        EXPECT_NE(found, nullptr) << path;
        return found ? &found->gameObject() : nullptr;
    }

    engine::World::Scope m_scope{*world};
    FakePlatformPrefs m_platformPrefs;
    LogCapture log;
    platform::LocalGamesService games;
    platform::LocalLinkOpener links;
    platform::RecordingShareSheet shares;
    platform::RecordingAnalyticsService analytics;
    TovoInventory* inventory = nullptr;
    // Set by StartManager; the object belongs to the world.
    UI::GUIManager* manager = nullptr;

private:
    void StartManager() {
        engine::GameObject* const source = world->CreateTemplateObject("GUI Manager");
        source->AddComponent<engine::ui::RectTransform>();
        source->AddComponent<engine::ui::Canvas>();
        engine::GameObject* const content = world->CreateTemplateObject("Content");
        content->transform().SetParent(&source->transform(), false);
        auto* const contentRect = content->AddComponent<engine::ui::RectTransform>();
        auto* const guiManager = source->AddComponent<UI::GUIManager>();
        // Both fields are set on the template, so the live copy made below has them from its
        // creation.
        SetField(*guiManager, "m_content", engine::Ref<engine::ui::RectTransform>(contentRect));
        SetField(*guiManager, "m_guiDataBase", engine::Ref<Tovo::DAO::UIDataBase>(
            world->resources().Load<Tovo::DAO::UIDataBase>("DAO/UIDataBase")));
        manager = world->Instantiate(*source)->GetComponent<UI::GUIManager>();
        // Two frames pass before the test body runs, so no test opens a screen in the very frame
        // the manager was made.
        world->StepFrames(2);
    }

    // The scopes are declared after the services they install. Members are destroyed in reverse
    // order, so each scope ends before its service object goes.
    engine::ServiceRegistry::Scope<platform::GamesService> m_gamesScope =
        world->services().Install<platform::GamesService>(games);
    engine::ServiceRegistry::Scope<platform::LinkOpener> m_linksScope =
        world->services().Install<platform::LinkOpener>(links);
    engine::ServiceRegistry::Scope<platform::ShareSheet> m_sharesScope =
        world->services().Install<platform::ShareSheet>(shares);
    engine::ServiceRegistry::Scope<platform::AnalyticsService> m_analyticsScope =
        world->services().Install<platform::AnalyticsService>(analytics);
};

}  // namespace test
