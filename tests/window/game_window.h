#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/register_all_types.h"
#include "app/runner/start_up.h"
#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "minigame/scene/game_manager.h"
#include "platform/prefs/file_platform_prefs.h"
#include "race/session/inventory_local_player_data.h"
#include "run/rules/game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "screens/loading/gui_loading_ingame.h"
#include "support/temp_folder.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "window_fixture.h"

namespace windowtest {

// The whole game in a window as the runner starts it: scene "Launcher", its road to "Main", the
// loader and the main menu, over a save in a temporary folder whose basic and skate-park
// tutorials are done (a new player's fixture clears `m_tutorialDone` before SetUp). The test
// plays it with SDL mouse and key events.
class GameWindowTest : public WindowTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        RegisterAllTypes();
        // A fresh save: neither the store nor the configuration keeps an earlier test's values.
        FilePlayerPrefs::ResetFilePrefs();
        // Nor the language an earlier test chose: the choice is kept in this test's folder.
        platform::FilePlatformPrefs::Default().SetPath(m_folder.path() / "platform_prefs.json");
        Language::LanguageSettings::Shutdown();
        Configuration::Reset();
        if (m_tutorialDone) {
            Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
            // A returning player has ridden a skate park before: its tutorial would stop a run
            // that no key steers until the taught move.
            Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        }
        Configuration::SaveValues();
        m_minigameScope.emplace(world->services().Install<MiniGameEntry>(m_minigame));
        // The local player a race session sends, as the runner installs it.
        m_localPlayerScope.emplace(world->services().Install<ILocalPlayerData>(m_localPlayer));
        StartInFirstScene(*world, std::nullopt);
    }
    void TearDown() override {
        FilePlayerPrefs::ResetFilePrefs();
        Language::LanguageSettings::Shutdown();
        platform::FilePlatformPrefs::Default().SetPath({});
    }

    UI::GUIManager* Manager() const { return UI::GUIManager::instance(); }
    int TopScreen() const { return Manager() ? Manager()->currentGUIId() : -1; }
    static ZorvikCharacter* Runner() {
        const GameRules* const rules = GameRules::current();
        return rules ? rules->character() : nullptr;
    }
    // Until the in-run screen `screen` is on top and the loading screen has gone.
    bool UntilRun(const int screen) {
        return FramesUntil([this, screen] {
            return TopScreen() == screen && !ZK::UI::GUILoadingIngame::LoadingActive() && Runner() != nullptr;
        }, 30.0);
    }

    // Drawn frames until `done`, at most `seconds` of game time.
    bool FramesUntil(const std::function<bool()>& done, const double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) {
            if (!backend->Frame(kFrame)) return done();
        }
        return done();
    }
    // Game time until `done` where nothing needs drawing (a load, a run straight ahead): the
    // world steps without the window, which then draws one frame.
    bool StepsUntil(const std::function<bool()>& done, const double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) world->Step(kFrame);
        Frames(1);
        return done();
    }
    // From the launch until the main menu is on top and has settled.
    bool UntilMainMenu() {
        if (!StepsUntil([this] { return TopScreen() == UI::ConstGUI::mainMenu; }, 30.0)) return false;
        Frames(30);
        return TopScreen() == UI::ConstGUI::mainMenu;
    }

    // The active button of that name (the first one found; under an object named `under` when
    // given), or null.
    engine::ui::Button* FindButton(const std::string_view name, const std::string_view under = {}) const {
        std::vector<engine::ui::Button*> buttons;
        world->FindObjectsOfType(buttons);
        for (engine::ui::Button* const button : buttons) {
            const engine::GameObject& object = button->gameObject();
            if (object.name() != name || !object.activeInHierarchy()) continue;
            if (under.empty()) return button;
            for (const engine::Transform* up = object.transform().parent(); up; up = up->parent()) {
                if (up->gameObject().name() == under) return button;
            }
        }
        return nullptr;
    }
    // The middle of the object's rectangle in window pixels from the top left.
    static glm::ivec2 WindowPointOf(const engine::GameObject& object) {
        const auto* const rect = object.GetComponent<engine::ui::RectTransform>();
        if (!rect) return {-1, -1};
        std::array<glm::vec3, 4> corners{};
        rect->GetWorldCorners(corners);
        const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
        return {static_cast<int>(middle.x), kHeight - static_cast<int>(middle.y)};
    }
    // A left click: press, a frame, release, a frame.
    void ClickAt(const glm::ivec2 at) {
        PushMouse(SDL_MOUSEMOTION, at.x, at.y);
        PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        Frames(1);
        PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        Frames(1);
    }
    // Clicks the middle of the named button; false when no such button is shown.
    bool Click(const std::string_view name, const std::string_view under = {}) {
        const engine::ui::Button* const button = FindButton(name, under);
        if (!button) {
            ADD_FAILURE() << "no button " << name << " under '" << under << "'";
            return false;
        }
        ClickAt(WindowPointOf(button->gameObject()));
        return true;
    }
    // Clicks the named button, then waits for screen `screen` on top.
    bool ClickInto(const std::string_view name, const int screen, const double seconds = 5.0) {
        return Click(name) && FramesUntil([this, screen] { return TopScreen() == screen; }, seconds);
    }
    void Key(const SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            PushKey(type, key);
            Frames(1);
        }
    }
    void Shot(const std::string& name) { EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name))); }

    bool m_tutorialDone = true;
    test::TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};
    Zorvik::MiniGame::MiniGameEntryPoint m_minigame;
    std::optional<engine::ServiceRegistry::Scope<MiniGameEntry>> m_minigameScope;
    InventoryLocalPlayerData m_localPlayer;
    std::optional<engine::ServiceRegistry::Scope<ILocalPlayerData>> m_localPlayerScope;
};

}  // namespace windowtest
