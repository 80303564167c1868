#include <optional>
#include <string>

#include "character/sets/set_manager.h"
#include "character/support/worn_set.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/character_data_base.h"
#include "foundation/data/ui_data_base.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "gui/register_types.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/prefs/file_platform_prefs.h"
#include "screens/register_types.h"
#include "support/remote_values_fixture.h"
#include "support/temp_folder.h"
#include "track/registry/prefab_manager.h"
#include "screen_root.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;
using UI::ConstGUI;

// The game's set screen over a dark screen with the inventory, the set manager and the runner
// templates of the game's data: page 0 for the Ninja set with its boots bought, and page 1
// showing the Ninja set on a runner seen by the preview camera on the layer "UI3D".
class SetsPopupWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        RegisterEconomyTypes();
        RegisterGuiTypes();
        RegisterScreensTypes();
        FilePlayerPrefs::ResetFilePrefs();
        platform::FilePlatformPrefs::Default().SetPath(m_folder.path() / "platform_prefs.json");
        Language::LanguageSettings::Shutdown();
        Language::LanguageSettings::InitLanguage();
        m_remote.emplace(*world);
        engine::GameObject* eye = world->CreateGameObject("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>()->backgroundColor = engine::Color{0.1f, 0.1f, 0.12f, 1.0f};
        world->Instantiate(*world->resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
        auto* registry = world->CreateGameObject("Registry")->AddComponent<PrefabManager>();
        test::SetFieldByName(*registry, "m_characterDataBase", engine::Ref<Tovo::DAO::CharacterDataBase>(
            world->resources().Load<Tovo::DAO::CharacterDataBase>("DAO/CharacterDataBase")));
        world->CreateGameObject("Sets")->AddComponent<ZK::SetManager>();
        manager = windowtest::MakeScreenManager(*world);
        Frames(2);
        inventory = ZK::Store::TovoInventory::Instance();
    }
    void TearDown() override {
        Language::LanguageSettings::Shutdown();
        platform::FilePlatformPrefs::Default().SetPath({});
        FilePlayerPrefs::ResetFilePrefs();
    }

    void OpenSets(int page, const UI::ExtraPairs& extras) {
        manager->ShowPopup(ConstGUI::sets, UI::ExtraPairs{"index", page});
        UI::GUISubGUIBase::PutExtra(manager->currentGUI(), extras);
        Frames(40);
    }

    test::TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};
    std::optional<test::ScopedRemoteValues> m_remote;
    UI::GUIManager* manager = nullptr;
    ZK::Store::TovoInventory* inventory = nullptr;
};

TEST_F(SetsPopupWindow, TheBuyPageShowsTheSetsPartsAndOnePricePanel) {
    inventory->GetCharacterCustomizationPartById("B019")->SetStock(1.0f);
    OpenSets(ConstGUI::Sets::buyCustomSet, {"products", inventory->GetSetParts(CharacterCustomizationSet::Ninja)});
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("sets_buy_page")));
    const glm::ivec3 panel = Pixel(frame, {200, 200});
    EXPECT_GT(panel.b, panel.r + 10) << "the page's dark blue panel";
    const glm::ivec3 marker = Pixel(frame, {930, 262});
    EXPECT_GT(marker.g, marker.r + 10) << "the boots' bought marker";
    const glm::ivec3 price = Pixel(frame, {480, 440});
    EXPECT_GT(price.r, price.b + 60) << "one price panel";
    EXPECT_GT(price.g, price.b + 40);
    const glm::ivec3 noSecond = Pixel(frame, {700, 465});
    EXPECT_LT(std::abs(noSecond.r - panel.r) + std::abs(noSecond.b - panel.b), 20) << "and no second one";
}

TEST_F(SetsPopupWindow, TheEquipPageShowsTheSetOnThePreviewRunner) {
    OpenSets(ConstGUI::Sets::equipCustomSet, {"setType", CharacterCustomizationSet::Ninja, "products",
                                              inventory->GetSetParts(CharacterCustomizationSet::Ninja)});
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("sets_equip_preview")));
    EXPECT_GT(Differing(frame, {560, 160}, {720, 440}, Pixel(frame, {200, 300})), 4000) << "the runner in the preview";
    EXPECT_LT(Differing(frame, {160, 160}, {320, 400}, Pixel(frame, {200, 300})), 50) << "nothing beside it";
}

}  // namespace
