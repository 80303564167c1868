// The race's home from the main menu in the window, as a player reaches it: the RACE button, the
// home with its preview character and item panel and slots, the pickup box shop, the nickname
// screen with its ban popup, the connection page, the region list and the tutorial with its 3D
// scene, all by SDL mouse clicks and typing.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/widgets/input_field.h"
#include "character/shadow/character_shadow.h"
#include "foundation/config/configuration.h"
#include "platform/native/internet_reachability.h"
#include "race/screens/gui_button_item_multiplayer.h"
#include "race/screens/gui_button_pickup.h"
#include "race/screens/gui_multiplayer_home.h"
#include "race/screens/gui_multiplayer_tutorial.h"
#include "race/screens/gui_select_server_region.h"
#include "game_window.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;
using Kind = MultiplayerConsumableType;

class RaceHomeWindow : public GameWindowTest {
protected:
    static ZK::UI::Multiplayer::GUIMultiplayerHome* Home() {
        UI::GUIManager* const manager = UI::GUIManager::instance();
        return manager ? dynamic_cast<ZK::UI::Multiplayer::GUIMultiplayerHome*>(manager->currentGUI()) : nullptr;
    }
    engine::RgbaImage ShotFrame(const std::string& name) {
        const engine::RgbaImage frame = backend->Capture();
        Shot(name);
        return frame;
    }
    // The text of a button's label, or a note that it has none.
    std::string LabelOf(const std::string_view button, const std::string_view under = {}) const {
        const engine::ui::Button* const found = FindButton(button, under);
        const engine::Transform* const text = found ? found->transform().Find("Label") : nullptr;
        const auto* const mesh = text ? text->gameObject().GetComponent<engine::ui::MeshText>() : nullptr;
        return mesh ? mesh->text : std::string("(no label)");
    }
    // The preview's blob shadow lies flat on the rig's floor as a round soft patch: the frames with
    // it and without it differ inside its circle and not at the corners of its square.
    void ExpectRoundSoftShadowUnder(const ZK::UI::Multiplayer::GUIMultiplayerHome& home) {
        const engine::Camera* const camera =
            home.previewRig() ? home.previewRig()->GetComponentInChildren<engine::Camera>(true) : nullptr;
        const ZK::CharacterShadow* const shadow = world->FindObjectOfType<ZK::CharacterShadow>();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(shadow, nullptr);
        auto* const blob = shadow->gameObject().GetComponentInChildren<engine::MeshRenderer>();
        ASSERT_NE(blob, nullptr);
        const engine::RgbaImage with = backend->Capture();
        blob->SetEnabled(false);
        Frames(1);
        const engine::RgbaImage without = backend->Capture();
        blob->SetEnabled(true);
        Frames(1);
        const glm::mat4 toWorld = blob->transform().localToWorldMatrix();
        const auto at = [&](const float x, const float y) {
            return Project(*camera, glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)));
        };
        const auto darkening = [&](const float x, const float y) {
            const glm::ivec3 d = Pixel(without, at(x, y)) - Pixel(with, at(x, y));
            return d.r + d.g + d.b;
        };
        for (const glm::vec2 corner : {glm::vec2(0.45f, 0.45f), glm::vec2(-0.45f, 0.45f), glm::vec2(0.45f, -0.45f),
                                       glm::vec2(-0.45f, -0.45f)}) {
            EXPECT_LT(darkening(corner.x, corner.y), 6) << "the corner " << corner.x << ", " << corner.y;
        }
        int darkest = 0;
        for (int i = -6; i <= 6; ++i) darkest = std::max(darkest, darkening(0.05f * static_cast<float>(i), 0.0f));
        EXPECT_GT(darkest, 15) << "the shadow's middle";
        // Flat on the floor: its picture is far wider than high.
        EXPECT_LT(std::abs(at(0.0f, -0.5f).y - at(0.0f, 0.5f).y) * 3, std::abs(at(0.5f, 0.0f).x - at(-0.5f, 0.0f).x))
            << "the shadow lies on the floor";
    }
    // From the home, the saved name with a word of the ban list typed after it: the generic popup
    // says so.
    bool UntilBanPopup() {
        const std::string saved = Configuration::nicknameUser();
        if (!ClickInto("ChangeNameButton", ConstGUI::nicknameMultiplayer)) return false;
        Frames(60);
        std::vector<engine::ui::InputField*> fields;
        world->FindObjectsOfType(fields);
        if (fields.size() != 1u) return false;
        ClickAt(WindowPointOf(fields.front()->gameObject()));
        Type("admin");
        EXPECT_EQ(fields.front()->text(), saved + "admin");
        if (!ClickInto("ContinueButton", ConstGUI::popupGeneric)) return false;
        Frames(40);
        return true;
    }
    // Text typed on the keyboard, as SDL reports it to the focused field.
    void Type(const char* const text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
        Frames(2);
    }
    // The race home reached by the main menu's RACE button, over a save where level 1 has its star
    // (so the race is open whatever the lock says) and five pickups, three of which the first
    // visit draws into the slots.
    ZK::UI::Multiplayer::GUIMultiplayerHome* UntilHomeWithPickups(
        const float boxes = 0.0f, const Language::SystemLanguage language = Language::SystemLanguage::English) {
        FilePlayerPrefs::SetFloat("LevelData_A001_Progress", 1.0f);
        if (!UntilMainMenu()) return nullptr;
        Language::LanguageSettings::SetLanguage(language);
        auto* const inventory = ZK::Store::TovoInventory::Instance();
        if (!inventory) return nullptr;
        inventory->GetMultiplayerConsumableProduct(Kind::Mine)->SetStock(2.0f);
        inventory->GetMultiplayerConsumableProduct(Kind::Bubble)->SetStock(1.0f);
        inventory->GetMultiplayerConsumableProduct(Kind::SpeedBoost)->SetStock(2.0f);
        inventory->GetConsumableProduct(ConsumableType::PickupBox)->SetStock(boxes);
        Shot("race_main_menu");
        if (!ClickInto("BtnModeMultiplayer", ConstGUI::multiplayerHome, 10.0)) return nullptr;
        Frames(90);
        return Home();
    }
};

TEST_F(RaceHomeWindow, TheRaceButtonOpensTheHomeWhoseSlotsItemsBoxShopAndNicknameAnswerClicks) {
    auto* const home = UntilHomeWithPickups(1.0f);
    ASSERT_NE(home, nullptr) << TopScreen();
    auto* const inventory = ZK::Store::TovoInventory::Instance();
    // The first visit drew three pickups into the slots.
    EXPECT_TRUE(home->IsAllPickupSelected());
    const engine::RgbaImage first = ShotFrame("race_home");
    const glm::ivec3 background = Pixel(first, {640, 40});
    EXPECT_GT(Differing(first, {840, 260}, {1160, 350}, background), 4000) << "the three slots";
    EXPECT_GT(Differing(first, {480, 440}, {800, 700}, background), 10000) << "the preview character";
    ExpectRoundSoftShadowUnder(*home);

    // The item panel opens; slot 0 is chosen and filled with the SpeedBoost entry.
    ASSERT_TRUE(Click("ShowItemsButton"));
    Frames(30);
    ASSERT_TRUE(Click("Slot0"));
    EXPECT_EQ(home->currentButtonSelected(), 0);
    const ZK::UI::GUIButtonItemMultiplayer* const speed = home->GetItemButton(Kind::SpeedBoost);
    ASSERT_NE(speed, nullptr);
    ClickAt(WindowPointOf(speed->gameObject()));
    Frames(10);
    EXPECT_EQ(inventory->equippedMultiplayerConsumables()[0], Kind::SpeedBoost);
    const engine::RgbaImage items = ShotFrame("race_home_items");
    EXPECT_GT(Differing(items, {280, 560}, {1000, 690}, background), 20000) << "the item panel";

    // The box shop opens the owned box: one box less, three prizes more.
    const float pickups = [&] {
        float total = 0.0f;
        for (const auto* const product : inventory->GetMultiplayerConsumableProducts()) total += product->stock();
        return total;
    }();
    ASSERT_TRUE(ClickInto("BuyBoxButton", ConstGUI::buyPickupBox)) << TopScreen();
    Frames(60);
    const engine::RgbaImage shop = ShotFrame("race_box_shop");
    EXPECT_GT(Differing(shop, {340, 100}, {940, 620}, background), 50000) << "the shop's panel";
    ASSERT_TRUE(Click("OpenFreeButton"));
    Frames(40);
    EXPECT_EQ(inventory->GetConsumableProduct(ConsumableType::PickupBox)->stock(), 0.0f);
    float after = 0.0f;
    for (const auto* const product : inventory->GetMultiplayerConsumableProducts()) after += product->stock();
    EXPECT_GE(after, pickups + 3.0f);
    const engine::RgbaImage opened = ShotFrame("race_box_opened");
    // The panel's picture of the box: the rig's background and the box with its three prizes.
    const glm::ivec3 picture = Pixel(opened, {425, 145});
    EXPECT_GT(Differing(opened, {420, 140}, {860, 320}, picture), 8000) << "the box and its prizes";
    // OK closes the box; with no box left the shop offers to buy one.
    ASSERT_TRUE(Click("OkButton"));
    Frames(30);
    EXPECT_NE(FindButton("BuyButton"), nullptr);
    EXPECT_EQ(FindButton("OpenFreeButton"), nullptr);
    ASSERT_TRUE(Click("CloseButton", "GUI_BuyPickups(Clone)"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerHome; }, 5.0)) << TopScreen();

    // The nickname screen, over the home.
    ASSERT_TRUE(ClickInto("ChangeNameButton", ConstGUI::nicknameMultiplayer)) << TopScreen();
    Frames(60);
    const engine::RgbaImage nickname = ShotFrame("race_nickname");
    EXPECT_GT(Differing(nickname, {340, 200}, {940, 520}, background), 50000) << "the nickname panel";
}

TEST_F(RaceHomeWindow, TheHomesPopupsRefuseABannedNameStopForTheConnectionListRegionsAndTeachTheRace) {
    auto* const home = UntilHomeWithPickups();
    ASSERT_NE(home, nullptr) << TopScreen();
    ASSERT_TRUE(home->IsAllPickupSelected());
    const engine::RgbaImage first = backend->Capture();
    const glm::ivec3 background = Pixel(first, {640, 40});

    // A name with a word of the ban list: the generic popup says so and the saved name stays.
    const std::string saved = Configuration::nicknameUser();
    ASSERT_FALSE(saved.empty());
    ASSERT_TRUE(UntilBanPopup()) << TopScreen();
    const engine::RgbaImage banned = ShotFrame("race_nickname_banned");
    EXPECT_GT(Differing(banned, {390, 260}, {890, 460}, background), 30000) << "the ban popup";
    EXPECT_EQ(LabelOf("AcceptButton", "GUI_PopupsGeneric(Clone)"), "OK");
    EXPECT_EQ(Configuration::nicknameUser(), saved);
    ASSERT_TRUE(ClickInto("AcceptButton", ConstGUI::nicknameMultiplayer)) << TopScreen();
    ASSERT_TRUE(Click("CloseButton", "GUI_NicknameMultiplayer(Clone)"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerHome; }, 5.0)) << TopScreen();
    EXPECT_EQ(Configuration::nicknameUser(), saved);

    // Quick match without internet: the connection page stops the game; OK leaves the home as it was.
    platform::InternetReachability::Current().SetReachable(false);
    ASSERT_TRUE(ClickInto("QuickMatchButton", ConstGUI::error)) << TopScreen();
    Frames(40);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const engine::RgbaImage connection = ShotFrame("race_error_connection");
    EXPECT_GT(Differing(connection, {390, 240}, {890, 480}, background), 30000) << "the connection page";
    ASSERT_TRUE(Click("OkButton", "GUI_ErrorMultiplayer(Clone)"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerHome; }, 5.0)) << TopScreen();
    Frames(20);
    EXPECT_EQ(Home(), home);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    platform::InternetReachability::Current().SetReachable(true);

    // The region list (no screen of the game opens it) over the home: a click saves and marks London.
    engine::GameObject* const source = world->resources().LoadTemplate("Prefabs/GUI/GUI_SelectServerRegion");
    ASSERT_NE(source, nullptr);
    engine::GameObject* const regions = world->Instantiate(*source, home->transform().parent(), false);
    Frames(30);
    // What the screen manager does once a screen is shown: its input goes on.
    regions->GetComponent<ZK::UI::GUISelectServerRegion>()->Focus();
    ASSERT_TRUE(Click("ue_london"));
    Frames(10);
    EXPECT_EQ(FilePlayerPrefs::GetInt("id_server_region", 0), 12);
    const engine::Transform* const london = regions->transform().Find("Panel/Regions/ue_london/BGRegionSelected");
    ASSERT_NE(london, nullptr);
    EXPECT_TRUE(london->gameObject().activeInHierarchy());
    const engine::RgbaImage list = ShotFrame("race_region_list");
    EXPECT_GT(Differing(list, {340, 120}, {940, 600}, background), 80000) << "the region list";
    world->Destroy(regions);
    Frames(5);

    // The tutorial (opened by its id: no screen opens it) runs its first tap itself; the player's
    // first tap plays the second part and the second tap replaces every screen with the lobby.
    Manager()->ShowPopup(ConstGUI::multiplayerTutorial);
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerTutorial; }, 5.0)) << TopScreen();
    Frames(120);
    auto* const tutorial = dynamic_cast<ZK::UI::GUIMultiplayerTutorial*>(Manager()->currentGUI());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->numberTaps(), 1);
    const engine::Transform* const slotHint = tutorial->transform().Find("Panel/SlotHint");
    ASSERT_NE(slotHint, nullptr);
    EXPECT_FALSE(slotHint->gameObject().activeSelf()) << "the first part shows the boxes only";
    const engine::RgbaImage lesson = ShotFrame("race_tutorial_first");
    EXPECT_GT(Differing(lesson, {340, 160}, {940, 560}, background), 50000) << "the tutorial's panel";
    // The panel's picture of the 3D scene: its camera's background, and the box with the three
    // pickups it gives.
    const glm::ivec3 scene = Pixel(lesson, {425, 275});
    EXPECT_LT(std::abs(scene.r - 26) + std::abs(scene.g - 36) + std::abs(scene.b - 66), 12) << "the scene's camera";
    EXPECT_GT(Differing(lesson, {420, 270}, {860, 450}, scene), 8000) << "the box and its pickups";
    ASSERT_TRUE(Click("GUI_MultiplayerTutorial(Clone)"));
    Frames(120);
    EXPECT_EQ(tutorial->numberTaps(), 2);
    EXPECT_TRUE(slotHint->gameObject().activeSelf()) << "the second part adds the slots";
    Shot("race_tutorial_second");
    ASSERT_TRUE(Click("GUI_MultiplayerTutorial(Clone)"));
    ASSERT_TRUE(FramesUntil([this] { return Manager()->Contains(ConstGUI::multiplayerLobby); }, 5.0)) << TopScreen();
    Frames(5);
    EXPECT_FALSE(Manager()->Contains(ConstGUI::multiplayerTutorial));
    EXPECT_FALSE(Manager()->Contains(ConstGUI::multiplayerHome));
}

// The home, its box shop and the ban popup in another language: every label shows that
// language's text.
TEST_F(RaceHomeWindow, TheHomeItsBoxShopAndTheBanPopupSpeakThePlayersLanguage) {
    auto* const home = UntilHomeWithPickups(1.0f, Language::SystemLanguage::Russian);
    ASSERT_NE(home, nullptr) << TopScreen();
    EXPECT_EQ(LabelOf("QuickMatchButton"), "БЫСТРАЯ ИГРА");
    EXPECT_EQ(LabelOf("BackButton"), "Назад");
    Shot("race_home_russian");
    ASSERT_TRUE(ClickInto("BuyBoxButton", ConstGUI::buyPickupBox)) << TopScreen();
    Frames(60);
    EXPECT_EQ(LabelOf("OpenFreeButton"), "ОТКРЫТЬ");
    Shot("race_box_shop_russian");
    ASSERT_TRUE(Click("CloseButton", "GUI_BuyPickups(Clone)"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerHome; }, 5.0)) << TopScreen();

    // The shared generic popup, here the ban popup: its OK reads the Russian table, and the table
    // of a language chosen while it is open.
    ASSERT_TRUE(UntilBanPopup()) << TopScreen();
    EXPECT_EQ(LabelOf("AcceptButton", "GUI_PopupsGeneric(Clone)"), "ОК");
    Shot("race_nickname_banned_russian");
    Language::LanguageSettings::SetLanguage(Language::SystemLanguage::Spanish);
    Frames(2);
    EXPECT_EQ(LabelOf("AcceptButton", "GUI_PopupsGeneric(Clone)"), "Vale");
    Shot("race_nickname_banned_spanish");
    ASSERT_TRUE(ClickInto("AcceptButton", ConstGUI::nicknameMultiplayer)) << TopScreen();
}

}  // namespace
