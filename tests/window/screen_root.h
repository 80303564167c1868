#pragma once

#include <optional>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/board_data_base.h"
#include "foundation/data/character_data_base.h"
#include "foundation/data/ui_data_base.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "gui/screens/gui_manager.h"
#include "platform/prefs/file_platform_prefs.h"
#include "screens/register_types.h"
#include "support/component_fields.h"
#include "support/remote_values_fixture.h"
#include "support/temp_folder.h"
#include "track/registry/prefab_manager.h"
#include "window_fixture.h"

namespace windowtest {

// A screen manager over the game's screen table on a 1280 x 720 canvas, kept across scene loads
// as the game's screen root is.
inline UI::GUIManager* MakeScreenManager(engine::World& world) {
    engine::GameObject* const source = world.CreateTemplateObject("GUI Manager");
    source->AddComponent<engine::ui::RectTransform>();
    source->AddComponent<engine::ui::Canvas>();
    source->AddComponent<engine::ui::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
    engine::GameObject* const content = world.CreateTemplateObject("Content");
    content->transform().SetParent(&source->transform(), false);
    auto* const contentRect = content->AddComponent<engine::ui::RectTransform>();
    contentRect->SetAnchorMin({0.0f, 0.0f});
    contentRect->SetAnchorMax({1.0f, 1.0f});
    contentRect->SetSizeDelta({0.0f, 0.0f});
    auto* const manager = source->AddComponent<UI::GUIManager>();
    test::SetField(*manager, "m_content", engine::Ref<engine::ui::RectTransform>(contentRect));
    test::SetField(*manager, "m_guiDataBase", engine::Ref<Tovo::DAO::UIDataBase>(
                                                  world.resources().Load<Tovo::DAO::UIDataBase>("DAO/UIDataBase")));
    engine::GameObject* const root = world.Instantiate(*source);
    world.DontDestroyOnLoad(*root);
    return root->GetComponent<UI::GUIManager>();
}

// The game's screens in a window: every game type, an empty save in a temporary folder, the
// built-in remote values, the machine's language and the game's inventory. A test adds what its
// screens look at (a camera, the runner templates) and then starts the screen manager.
class ScreenWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        RegisterGameTypes();
        FilePlayerPrefs::ResetFilePrefs();
        platform::FilePlatformPrefs::Default().SetPath(m_folder.path() / "platform_prefs.json");
        Language::LanguageSettings::Shutdown();
        Language::LanguageSettings::InitLanguage();
        m_remote.emplace(*world);
        world->Instantiate(*world->resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
    }
    void TearDown() override {
        Language::LanguageSettings::Shutdown();
        platform::FilePlatformPrefs::Default().SetPath({});
        FilePlayerPrefs::ResetFilePrefs();
    }

    // A main camera clearing to a dark blue-grey.
    void AddDarkCamera() {
        engine::GameObject* const eye = world->CreateGameObject("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>()->backgroundColor = engine::Color{0.1f, 0.1f, 0.12f, 1.0f};
    }
    // The track registry with the game's runner and board templates, which previews are made from.
    void AddRunnerTemplates() {
        auto* const registry = world->CreateGameObject("Registry")->AddComponent<PrefabManager>();
        test::SetField(*registry, "m_characterDataBase", engine::Ref<Tovo::DAO::CharacterDataBase>(
            world->resources().Load<Tovo::DAO::CharacterDataBase>("DAO/CharacterDataBase")));
        test::SetField(*registry, "m_boardDataBase", engine::Ref<Tovo::DAO::BoardDataBase>(
            world->resources().Load<Tovo::DAO::BoardDataBase>("DAO/BoardDataBase")));
    }
    // The screen manager, two frames to start it and the inventory.
    void StartScreens() {
        manager = MakeScreenManager(*world);
        Frames(2);
        inventory = ZK::Store::TovoInventory::Instance();
    }

    test::TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};
    std::optional<test::ScopedRemoteValues> m_remote;
    UI::GUIManager* manager = nullptr;
    ZK::Store::TovoInventory* inventory = nullptr;
};

}  // namespace windowtest
