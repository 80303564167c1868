/*
 * Exercises the debug extension's cheats and panels: coins, the crash report, the language button,
 * the dropped coin and the unlocking of levels. Most tests take the extension from the real debug
 * menu, so buttons and labels are looked up under that menu, where the extension has moved them.
 * The unlocking tests instead put a bare extension into a world with a small data folder, so that
 * the number of levels and stations is known. Results are read from the inventory, the crash
 * recorder, the scene, the log and the saved keys.
 */
#include "devtools/debug_menu/ui_debug_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/debug_menu/debug_menu_world.h"
#include "devtools/register_types.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "engine/core/scene.h"
#include <glm/geometric.hpp>
#include "engine/ui/mesh_text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "gui/language/system_language.h"
#include "platform/crash/recording_crash_reporter.h"
#include "screens/register_types.h"
#include "support/data_folder.h"
#include "support/game_inventory.h"

namespace {

using KxDebug::ZK2::UIDebugExtension;

class UIDebugExtensionTest : public test::DebugMenuWorld {
protected:
    // Makes a new menu on each call and follows the pointer unchecked. Call it once per test: with
    // a menu already alive MakeMenu() gives null.
    UIDebugExtension& Extension() {
        KxDebug::DebugManager& menu = *MakeMenu();
        Steps(1);  // the extension starts
        return *menu.extensionInstance()->GetComponent<UIDebugExtension>();
    }
};

// The lookups start at the menu itself, so finding a panel proves it has left the extension.
// ShowPathInfoPanel() is a toggle: the second call hides the panel again.
TEST_F(UIDebugExtensionTest, StartingMovesTheThreePanelsUnderTheMenuHidden) {
    UIDebugExtension& extension = Extension();
    const engine::Transform& menu = KxDebug::DebugManager::debugManager()->transform();
    for (const char* panel : {"PlayerPrefsPanel", "DateTimePanel", "PathInfoPanel"}) {
        const engine::Transform* const moved = menu.Find(panel);
        ASSERT_NE(moved, nullptr) << panel;
        EXPECT_FALSE(moved->gameObject().activeSelf()) << panel;
    }
    extension.ShowPathInfoPanel();
    EXPECT_TRUE(extension.pathInfoEnabled());
    EXPECT_TRUE(menu.Find("PathInfoPanel")->gameObject().activeSelf());
    extension.ShowPathInfoPanel();
    EXPECT_FALSE(menu.Find("PathInfoPanel")->gameObject().activeSelf());
    extension.ShowPlayerPlayerPrefsPanel();
    extension.ShowDateTimePanel();
    EXPECT_TRUE(menu.Find("PlayerPrefsPanel")->gameObject().activeSelf());
    EXPECT_TRUE(menu.Find("DateTimePanel")->gameObject().activeSelf());
}

// Compares with the stock held before the call, so whatever the inventory starts with does not
// matter.
TEST_F(UIDebugExtensionTest, AddCoinsGivesCoinsAndPremiumCoins) {
    ZK::Store::TovoInventory* const inventory = test::StartGameInventory(world);
    ASSERT_NE(inventory, nullptr);
    const float coins = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    const float premium = inventory->GetCurrencyStock(CurrencyType::premiumCoin);
    Extension().AddCoins();
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), coins + 375000.0f);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), premium + 5000.0f);
}

TEST_F(UIDebugExtensionTest, TheCrashTestIsRecordedAsANonFatalReportAndTheGameGoesOn) {
    platform::RecordingCrashReporter reporter;
    const auto installed = world.services().Install<platform::CrashReporter>(reporter);
    UIDebugExtension& extension = Extension();
    // Called directly first, which gives one report; the button's click below must add exactly one
    // more.
    extension.ChashTest();
    ASSERT_EQ(reporter.reports().size(), 1u);
    EXPECT_EQ(reporter.reports()[0], (platform::RecordingCrashReporter::Report{"Exception", "Crash is Test", false}));
    EXPECT_TRUE(log.Contains("Crash is Test"));
    // Pressed through its button as a tester does, and the world keeps stepping.
    const engine::Transform* const button =
        KxDebug::DebugManager::debugManager()->transform().Find("MenuContent/ButtonContent/CrashTest");
    ASSERT_NE(button, nullptr);
    button->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
    Steps(3);
    EXPECT_EQ(reporter.reports().size(), 2u);
}

// The next language is the one after the current in the supported list, so index 0 goes to 1 and
// the last goes back to 0. At least two languages are needed, or index 1 would lie outside the
// list.
TEST_F(UIDebugExtensionTest, TheLanguageButtonSelectsTheNextSupportedLanguageAndWrapsAfterTheLast) {
    // The language settings are shared by the whole process, so they are shut down and set up anew
    // here and shut down again at the end, leaving nothing for later tests.
    Language::LanguageSettings::Shutdown();
    Language::LanguageSettings::InitLanguage();
    const std::vector<Language::SystemLanguage> supported = Language::LanguageSettings::GetLanguagesSupported();
    ASSERT_GE(supported.size(), 2u);
    UIDebugExtension& extension = Extension();
    const engine::Transform* const label =
        KxDebug::DebugManager::debugManager()->transform().Find("MenuContent/ButtonContent/Language/Label");
    ASSERT_NE(label, nullptr);

    Language::LanguageSettings::SetLanguage(supported.front());
    extension.ChangeLanguageButtonOnClick();
    EXPECT_EQ(Language::LanguageSettings::currentLanguage(), supported[1]);
    EXPECT_EQ(label->gameObject().GetComponent<engine::ui::MeshText>()->text,
              "LangChan " + std::string(Language::LanguageName(supported[1])));

    Language::LanguageSettings::SetLanguage(supported.back());
    extension.ChangeLanguageButtonOnClick();
    EXPECT_EQ(Language::LanguageSettings::currentLanguage(), supported.front());
    EXPECT_EQ(label->gameObject().GetComponent<engine::ui::MeshText>()->text,
              "LangChan " + std::string(Language::LanguageName(supported.front())));
    Language::LanguageSettings::Shutdown();
}

TEST_F(UIDebugExtensionTest, ReleasingYDropsTheCollectableOneUnitAheadOfTheRunnerInSinglePlayerRules) {
    // The returned reference is not needed; the extension just has to exist and be started to
    // react to the key.
    Extension();
    // Counts root objects in every loaded scene, so a coin dropped into a scene other than the
    // active one would be noticed as well.
    const auto coins = [this] {
        int count = 0;
        for (int i = 0; i < world.sceneCount(); ++i) {
            for (const engine::GameObject* root : world.GetSceneAt(i)->GetRootGameObjects()) {
                count += root->name() == "Coin(Clone)" ? 1 : 0;
            }
        }
        return count;
    };
    // One press and release followed by three frames; the later count of exactly 1 shows that the
    // key is not acted on again in the extra frames.
    const auto pressY = [this] {
        world.input().SetKey(engine::KeyCode::Y, true);
        world.input().SetKey(engine::KeyCode::Y, false);
        Steps(3);
    };
    // No rules: nothing is dropped.
    pressY();
    EXPECT_EQ(coins(), 0);

    auto* const rules = world.CreateGameObject("Rules")->AddComponent<ZK::OfflineGameRules>();
    engine::GameObject* const runnerObject = world.CreateGameObject("Runner");
    runnerObject->transform().SetPosition({2, 0, 5});
    // A quarter turn about y points the runner's forward along +x, so one unit ahead of (2, 0, 5)
    // is (3, 0, 5). Without the turn it would be (2, 0, 6), which tells forward from a fixed axis.
    runnerObject->transform().SetRotation(engine::Quat::Euler(0, 90, 0));  // facing +x
    rules->SetCharacter(runnerObject->AddComponent<ZorvikCharacter>());
    pressY();
    ASSERT_EQ(coins(), 1);
    const engine::GameObject* coin = nullptr;
    for (const engine::GameObject* root : world.activeScene().GetRootGameObjects()) {
        if (root->name() == "Coin(Clone)") coin = root;
    }
    ASSERT_NE(coin, nullptr);
    EXPECT_NEAR(glm::distance(coin->transform().position(), glm::vec3(3, 0, 5)), 0.0f, 1e-4f);
    // A w of 1 or -1 is the same unrotated state, hence the absolute value. The coin does not take
    // over the runner's turn.
    EXPECT_NEAR(std::abs(coin->transform().rotation().w), 1.0f, 1e-6f);
}

// No level exists in this world, so the call has to return without following a null level or
// logging an error.
TEST_F(UIDebugExtensionTest, CompleteMissionsWithoutALevelDoesNothing) {
    Extension().CompleteMissions();
    EXPECT_FALSE(log.Contains("error"));
}

// Twelve authored levels and two stations in a data folder of their own.
class UnlockLevelsTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the temporary save folder is already in force
    // when the preferences are reset and the data files are written.
    UnlockLevelsTest() {
        RegisterGameTypes();
        RegisterDevtoolsTypes();
        FilePlayerPrefs::ResetFilePrefs();
        // File names carry plain numbers, Level1 to Level12, while the saved keys are padded to
        // three digits, so the padding has to come from the code being tested.
        for (int level = 1; level <= 12; ++level) {
            m_data.Write("Levels/City1/Level" + std::to_string(level) + ".json",
                         R"({"name": "Level)" + std::to_string(level) + R"(", "components": [{"type": "Level"}]})");
        }
        // A template without a level is no level.
        m_data.Write("Levels/City1/Notes.json", R"({"name": "Notes", "components": []})");
        for (int station = 1; station <= 2; ++station) {
            m_data.Write("TovoStations/City1/T00" + std::to_string(station) + ".json",
                         R"({"name": "T00)" + std::to_string(station) + R"(", "components": [{"type": "TovoStation"}]})");
        }
    }
    ~UnlockLevelsTest() override { FilePlayerPrefs::ResetFilePrefs(); }

    // Order matters in these members: a scope needs the folder or world declared above it, and
    // destruction in reverse order ends the scope first.
    test::DataFolder m_data;
    test::TempFolder m_saves;
    engine::Paths::Scope m_savesScope{engine::Paths::Folder::PersistentData, m_saves.path()};
    engine::World world;
    engine::World::Scope scope{world};
    test::LogCapture log;
};

// Level 7 gives LevelData_A007_Unlocked, and station T002 gives two keys that both start with
// TovoStationData_BS002.
TEST_F(UnlockLevelsTest, WritesTheUnlockedKeyOfEveryLevelWithThreeDigitsAndBothKeysOfEveryStation) {
    auto* const extension = world.CreateGameObject("Extension")->AddComponent<UIDebugExtension>();
    extension->UnlockLevels();
    for (int level = 1; level <= 12; ++level) {
        // Room enough: the longest key here has 23 characters and a terminator.
        char key[40];
        std::snprintf(key, sizeof key, "LevelData_A%03d_Unlocked", level);
        EXPECT_EQ(FilePlayerPrefs::GetInt(key, 0), 1) << key;
    }
    // The folder holds thirteen files, one of them without a level; had it been counted, key A013
    // would exist. The next check rules out the unpadded form.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("LevelData_A013_Unlocked"));
    EXPECT_FALSE(FilePlayerPrefs::HasKey("LevelData_A1_Unlocked"));
    for (const char* key : {"TovoStationData_BS001_Unlocked", "TovoStationData_BS001_Activated",
                            "TovoStationData_BS002_Unlocked", "TovoStationData_BS002_Activated"}) {
        EXPECT_EQ(FilePlayerPrefs::GetInt(key, 0), 1) << key;
    }
    EXPECT_FALSE(FilePlayerPrefs::HasKey("TovoStationData_BS003_Unlocked"));
    EXPECT_TRUE(log.Contains("Levels 12 Tovo Stations 2"));
    // Left unsaved, as the cheat does.
    EXPECT_TRUE(FilePlayerPrefs::HasUnsavedChanges());
}

}  // namespace
