/*
 * Drives the multiplayer home screen through its public methods and checks the result in the
 * inventory, the button entries, the stored preferences and the screen stack. Tests set the stock
 * and the first-entry flag before the screen opens, because opening is when the first-visit draw
 * of slots happens. Drags and taps are fed in as pointer events placed on real buttons, so the
 * screen's own hit search decides which item and slot are meant. The quick match tests follow the
 * way from the slots and the connection state to an error page or to a hosted local race.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "character/shadow/character_shadow.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "foundation/data/character_data_base.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "race/rules/multiplayer_game_rules_offline.h"
#include "race/screens/gui_error_host_disconnected.h"
#include "race/screens/race_screens_texts.h"
#include "race_screens_fixture.h"
#include "screens/loading/gui_loading_ingame.h"
#include "support/component_fields.h"
#include "track/registry/prefab_manager.h"

namespace {

using test::RaceScreensTest;
using Kind = MultiplayerConsumableType;
using ZK::UI::GUIButtonItemMultiplayer;
using ZK::UI::GUIButtonPickup;

class GUIMultiplayerHomeTest : public RaceScreensTest {
protected:
    // Looks the path up below the opened home's clone, so it needs the screen to be open. An
    // unknown path and an object without a graphic both give nullptr.
    engine::ui::Graphic* Named(const std::string& path) const {
        engine::GameObject* const object = world->Find("GUI Manager(Clone)/Content/GUI_MultiplayerHome(Clone)/" + path);
        return object ? object->GetComponent<engine::ui::Graphic>() : nullptr;
    }
    // A graphic counts as greyed while it carries a material instance of its own. A path that
    // finds nothing also gives false.
    bool Greyed(const std::string& path) const {
        const engine::ui::Graphic* const graphic = Named(path);
        return graphic && graphic->materialInstance != nullptr;
    }
};

TEST_F(GUIMultiplayerHomeTest, OpensFromTheScreenTableWithTheFiveItemsInReverseKindOrderAndThePreviewCharacter) {
    Home* const home = OpenHome();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->buttonsItemMultiplayer().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Index i holds the kind with value i + 1: index 0 is kind 1 and index 4 is kind 5. The
        // list therefore runs in kind order while the panel's children run the other way.
        EXPECT_EQ(home->buttonsItemMultiplayer()[i]->multiplayerConsumableType(), static_cast<Kind>(i + 1));
    }
    // Each entry went to the first place: the panel shows UltimateOrb first.
    const engine::Transform& panel = *home->buttonsItemMultiplayer()[0]->transform().parent();
    EXPECT_EQ(panel.GetChild(0)->gameObject().name(), "Item-UltimateOrb");
    EXPECT_EQ(panel.GetChild(4)->gameObject().name(), "Item-Mine");
    EXPECT_FALSE(home->GetSpritePickup(Kind::Mine).empty());
    EXPECT_EQ(home->GetItemButton(Kind::None), nullptr);
    ASSERT_NE(home->previewRig(), nullptr);
    EXPECT_FLOAT_EQ(home->previewRig()->transform().position().y, 1100.0f);
}

TEST_F(GUIMultiplayerHomeTest, ThePreviewsBlobShadowIsRoundAndSoftAndLiesOnTheRigsFloorUnderTheFeet) {
    // The scene's registry with the game's runner templates, as the home scene has it.
    auto* const registry = world->CreateGameObject("Registry")->AddComponent<PrefabManager>();
    // Set before OpenHome, so that the database is in place by the time the home needs a character
    // to preview.
    test::SetField(*registry, "m_characterDataBase",
                   engine::Ref<Tovo::DAO::CharacterDataBase>(
                       world->resources().Load<Tovo::DAO::CharacterDataBase>("DAO/CharacterDataBase")));
    Home* const home = OpenHome();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->instanceCharacter(), nullptr);
    const auto* const shadow = world->FindObjectOfType<ZK::CharacterShadow>();
    ASSERT_NE(shadow, nullptr);
    const auto* const blob = shadow->gameObject().GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(blob, nullptr);
    // The round soft picture, blended over what lies under it.
    EXPECT_EQ(blob->drawnTexture(), "Sprites/MiniGame/BlobShadow");
    EXPECT_TRUE(blob->drawnTransparent());
    // Laid on the floor (facing up) where the character stands, not standing upright behind it.
    const glm::vec3 feet = home->instanceCharacter()->transform().position();
    EXPECT_NEAR(shadow->transform().position().y, feet.y, 0.01f);
    // Compares x and z alone, since the height has its own, tighter check above. The shadow may
    // sit up to 0.3 units to the side of the feet.
    EXPECT_NEAR(glm::distance(glm::vec2(shadow->transform().position().x, shadow->transform().position().z),
                              glm::vec2(feet.x, feet.z)),
                0.0f, 0.3f);
    // The dot product of two unit vectors is 1 when they point the same way, so forward must point
    // straight down. An upright picture has a level forward and would give 0.
    EXPECT_NEAR(glm::dot(shadow->transform().forward(), glm::vec3(0.0f, -1.0f, 0.0f)), 1.0f, 1e-3f);
}

TEST_F(GUIMultiplayerHomeTest, FirstVisitWithFewerThanThreePickupsEquipsNothingGreysTheRandomButtonAndSetsTheFlag) {
    // 1 + 1 makes two pickups for three slots, one short of a full draw.
    SetPickups({1, 1, 0, 0, 0});
    Home* const home = OpenHome();
    ASSERT_NE(home, nullptr);
    for (const Kind kind : Slots()) EXPECT_EQ(kind, Kind::None);
    EXPECT_FALSE(home->IsAllPickupSelected());
    EXPECT_TRUE(Greyed("Buttons/RandomButton"));
    EXPECT_TRUE(Greyed("Buttons/QuickMatchButton"));
    // The flag is set although nothing was drawn, so this visit still counts as the first.
    EXPECT_EQ(FilePlayerPrefs::GetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 0), 1);
    // Stock arriving later gives the random button its colour back.
    Pickup(Kind::Bazooka)->SetStock(2.0f);
    // The stock is now 1 + 1 + 2 = 4, enough to fill three slots.
    EXPECT_FALSE(Greyed("Buttons/RandomButton"));
}

TEST_F(GUIMultiplayerHomeTest, FirstVisitDrawsThreeSlotsWithinTheStockAndLaterVisitsKeepThem) {
    // One Mine and two Bazookas are exactly three units, so a draw that respects the stock can end
    // in just one set, whatever the random order.
    SetPickups({1, 0, 2, 0, 0});
    Home* const home = OpenHome();
    ASSERT_NE(home, nullptr);
    TovoInventory::Slots slots = Slots();
    // Sorted because the draw may put the kinds in any order; what counts is which kinds were
    // taken and how often.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (TovoInventory::Slots{Kind::Mine, Kind::Bazooka, Kind::Bazooka}));
    EXPECT_TRUE(home->IsAllPickupSelected());
    EXPECT_FALSE(Greyed("Buttons/QuickMatchButton"));
    // The entries show what is left once the slots took theirs.
    EXPECT_EQ(home->GetItemButton(Kind::Mine)->available(), 0.0f);
    EXPECT_EQ(home->GetItemButton(Kind::Bazooka)->available(), 0.0f);

    // Emptying slot 0 frees the unit it held, so a second draw would have something to put there.
    // The slot staying empty shows that none took place.
    inventory->EquipMultiplayerConsumable(0, Kind::None);
    Home* const again = OpenHome();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Slots()[0], Kind::None) << "only the first visit draws";
}

TEST_F(GUIMultiplayerHomeTest, TheNicknameIsGeneratedOnceFromTheCharacterName) {
    Configuration::SetNicknameUser("");
    OpenHome();
    const std::string made = Configuration::nicknameUser();
    const std::string name = inventory->GetCharacterProduct(inventory->selectedCharacter())->name();
    // Fatal on failure, because the substr below cuts at the length of the name and is meaningful
    // only after this prefix holds.
    ASSERT_TRUE(made.starts_with(name)) << made;
    const std::string number = made.substr(name.size());
    // Also fatal: std::stoi further down throws when it is given no digits.
    ASSERT_FALSE(number.empty());
    EXPECT_TRUE(std::all_of(number.begin(), number.end(), [](const char c) { return c >= '0' && c <= '9'; }));
    EXPECT_LT(std::stoi(number), 99999);
    OpenHome();
    // Opening the home again must keep the name made before; a newly generated one would be
    // expected to end in another number.
    EXPECT_EQ(Configuration::nicknameUser(), made);
}

// The stock rule of the slots: a kind goes into a slot only when its stock covers that slot and
// every other slot holding it.
struct DropCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters
    // and digits.
    const char* name;
    float mineStock;
    int presetSlot;  // slot already holding Mine, -1 for none
    int targetSlot;
    // Whether Mine is expected in the target slot after the drop. It is also true when the slot
    // held Mine beforehand and keeps it.
    bool accepted;
};

// Joins the home fixture with a parameter; googletest builds a new fixture, and with it a new
// world, for each case.
class HomeDropTest : public GUIMultiplayerHomeTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(HomeDropTest, DroppingAnItemOnASlotFollowsTheStockRule) {
    const DropCase& c = GetParam();
    SetPickups({c.mineStock, 3, 0, 0, 0});
    // Marks the first visit as done. Otherwise opening the home would draw items into the slots
    // and the case would not start from its preset.
    FilePlayerPrefs::SetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 1);
    if (c.presetSlot >= 0) {
        // Equipped before the home opens, so the screen finds the preset in the inventory at its
        // start.
        ASSERT_TRUE(inventory->EquipMultiplayerConsumable(c.presetSlot, Kind::Mine));
    }
    Home* const home = OpenHomeWithItems();
    ASSERT_NE(home, nullptr);
    GUIButtonItemMultiplayer* const mine = home->GetItemButton(Kind::Mine);
    GUIButtonPickup* const target = home->pickupButtons()[static_cast<std::size_t>(c.targetSlot)].Get();
    // Read before the drag, because a refused drop must leave the slot with exactly this kind.
    const Kind before = target->multiplayerConsumableType();

    auto begin = PointerOn(*mine);
    home->OnBeginDrag(begin);
    auto end = PointerOn(*target);
    home->OnEndDrag(end);

    // The drag has to end after a refusal too, with no item left hanging on the pointer.
    EXPECT_EQ(home->itemInDrag(), nullptr);
    EXPECT_EQ(Slots()[static_cast<std::size_t>(c.targetSlot)], c.accepted ? Kind::Mine : before);
    EXPECT_EQ(target->multiplayerConsumableType(), c.accepted ? Kind::Mine : before);
    const TovoInventory::Slots slots = Slots();
    const int holding = static_cast<int>(std::count(slots.begin(), slots.end(), Kind::Mine));
    // The entry shows the stock minus the slots in use. In the case with stock 2 and two slots
    // holding Mine that is 2 - 2 = 0; a refused second slot with stock 1 gives 1 - 1 = 0.
    EXPECT_EQ(mine->available(), c.mineStock - static_cast<float>(holding));
}

// With Mine in slot 0 and a stock of 1, dropping it on slot 0 again needs one unit and passes,
// while slot 1 would need a second unit and is refused. A stock of 2 covers both slots.
INSTANTIATE_TEST_SUITE_P(StockRule, HomeDropTest,
                         ::testing::Values(DropCase{"StockOneOnAnEmptySlot", 1, -1, 1, true},
                                           DropCase{"StockOneOnTheSlotThatHoldsIt", 1, 0, 0, true},
                                           DropCase{"StockOneOnASecondSlot", 1, 0, 1, false},
                                           DropCase{"StockTwoOnASecondSlot", 2, 0, 1, true},
                                           DropCase{"NoStock", 0, -1, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUIMultiplayerHomeTest, ADropOutsideEverySlotChangesNothing) {
    // Three units are in stock, so a slot that stays empty cannot be explained by a lack of items.
    SetPickups({3, 0, 0, 0, 0});
    FilePlayerPrefs::SetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 1);
    Home* const home = OpenHomeWithItems();
    ASSERT_NE(home, nullptr);
    auto begin = PointerOn(*home->GetItemButton(Kind::Mine));
    home->OnBeginDrag(begin);
    engine::ui::PointerEventData outside;
    // The test counts on no slot covering the point (1, 1).
    outside.position = {1.0f, 1.0f};
    home->OnEndDrag(outside);
    for (const Kind kind : Slots()) EXPECT_EQ(kind, Kind::None);
}

TEST_F(GUIMultiplayerHomeTest, TappingItemsFillsTheSelectedSlotAndMovesOnAndARefusalKeepsSlotAndSelection) {
    SetPickups({1, 2, 0, 0, 0});
    FilePlayerPrefs::SetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 1);
    Home* const home = OpenHomeWithItems();
    ASSERT_NE(home, nullptr);
    // No slot chosen yet: a tap does nothing.
    home->Select(PointerOn(*home->GetItemButton(Kind::Mine)));
    EXPECT_EQ(Slots()[0], Kind::None);

    // Choosing slot 0 gives the following taps their starting point.
    home->SelectButton(home->pickupButtons()[0].Get());
    EXPECT_EQ(FilePlayerPrefs::GetInt("PickupSlotsFeedbackPressed", 0), 1) << "a slot tap ends the slot hint";
    home->Select(PointerOn(*home->GetItemButton(Kind::Mine)));
    EXPECT_EQ(Slots()[0], Kind::Mine);
    // A successful tap moves the selection on, here from slot 0 to slot 1.
    EXPECT_EQ(home->currentButtonSelected(), 1);
    // Mine's only unit is in slot 0: the entry shows none left and a tap is ignored.
    home->Select(PointerOn(*home->GetItemButton(Kind::Mine)));
    EXPECT_EQ(Slots()[1], Kind::None);
    EXPECT_EQ(home->currentButtonSelected(), 1);

    home->Select(PointerOn(*home->GetItemButton(Kind::Bubble)));
    home->Select(PointerOn(*home->GetItemButton(Kind::Bubble)));
    // The two Bubble taps land in slots 1 and 2, which uses up both units; the selection goes from
    // 1 to 2 and then wraps to 0.
    EXPECT_EQ(Slots(), (TovoInventory::Slots{Kind::Mine, Kind::Bubble, Kind::Bubble}));
    EXPECT_EQ(home->currentButtonSelected(), 0) << "after the last slot the selection returns to the first";
}

TEST_F(GUIMultiplayerHomeTest, OverlappingEntriesAndSlotsGoToTheLaterOneInListOrder) {
    // Three of both kinds, so the stock rule would accept either one and the choice depends on
    // list order alone.
    SetPickups({3, 3, 0, 0, 0});
    FilePlayerPrefs::SetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 1);
    Home* const home = OpenHomeWithItems();
    ASSERT_NE(home, nullptr);
    // Slot 2 and the Bubble entry are moved on top of slot 1 and the Mine entry.
    GUIButtonPickup* const slot1 = home->pickupButtons()[1].Get();
    GUIButtonPickup* const slot2 = home->pickupButtons()[2].Get();
    slot2->transform().SetPosition(slot1->transform().position());
    GUIButtonItemMultiplayer* const mine = home->GetItemButton(Kind::Mine);
    GUIButtonItemMultiplayer* const bubble = home->GetItemButton(Kind::Bubble);
    bubble->transform().SetPosition(mine->transform().position());

    auto begin = PointerOn(*mine);
    home->OnBeginDrag(begin);
    // The pointer is over both entries. Bubble comes after Mine in the list, so it is the one
    // picked up, although the event was made from Mine.
    ASSERT_EQ(home->itemInDrag(), bubble);
    auto end = PointerOn(*slot1);
    home->OnEndDrag(end);
    // The drop follows the same rule: the point was taken from slot 1, but slot 2 lies there as
    // well and comes later in the list.
    EXPECT_EQ(Slots()[1], Kind::None);
    EXPECT_EQ(Slots()[2], Kind::Bubble);
}

// Quick match: the slots and the device's connection choose the way.
struct QuickMatchCase {
    const char* name;
    std::vector<float> stocks;
    // Puts Bubble into all three slots before the home opens, so such a case needs at least three
    // Bubbles in its stocks.
    bool fillSlots;
    bool reachable;
    // The index of the page expected inside the error screen.
    int page;
};

class HomeQuickMatchTest : public GUIMultiplayerHomeTest, public ::testing::WithParamInterface<QuickMatchCase> {};

TEST_P(HomeQuickMatchTest, QuickMatchOpensTheErrorPageOfTheCase) {
    const QuickMatchCase& c = GetParam();
    SetPickups(c.stocks);
    FilePlayerPrefs::SetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 1);
    if (c.fillSlots) {
        for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(inventory->EquipMultiplayerConsumable(slot, Kind::Bubble));
    }
    platform::InternetReachability::Current().SetReachable(c.reachable);
    Home* const home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->QuickMatch();
    // The error screen is looked at after frames have run, not directly after the call.
    Frames();
    EXPECT_EQ(Top(), UI::ConstGUI::error);
    auto* const container = TopScreen<UI::GUISubGUIBase>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->currentIndex(), c.page);
}

// With an empty slot the total stock decides: 1 + 2 = 3 could fill the slots and gives page 0,
// while 1 + 1 = 2 could not and gives page 2. Full slots pass that check, and the absent
// connection then gives page 1.
INSTANTIATE_TEST_SUITE_P(
    Ways, HomeQuickMatchTest,
    ::testing::Values(QuickMatchCase{"EmptySlotWithThreePickups", {1, 2, 0, 0, 0}, false, true, 0},
                      QuickMatchCase{"EmptySlotWithTwoPickups", {1, 1, 0, 0, 0}, false, true, 2},
                      QuickMatchCase{"AllSlotsWithoutConnection", {0, 3, 0, 0, 0}, true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUIMultiplayerHomeTest, QuickMatchWithoutConnectionStaysHomeAfterClosingThePage) {
    SetPickups({0, 3, 0, 0, 0});
    FilePlayerPrefs::SetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 1);
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(inventory->EquipMultiplayerConsumable(slot, Kind::Bubble));
    platform::InternetReachability::Current().SetReachable(false);
    Home* const home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->QuickMatch();
    Frames();
    auto* const page = TopPage<ZK::UI::GUIErrorHostDisconnected>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isLoadScene());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the page stops the game by default";
    // Closing the page must lead back to the home with the time scale restored and no loading
    // screen started.
    page->OnCancel();
    Frames();
    EXPECT_EQ(Top(), kHome);
    EXPECT_FALSE(ZK::UI::GUILoadingIngame::LoadingActive());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GUIMultiplayerHomeTest, QuickMatchMakesThisPhoneTheLocalHostAndLoadsTheRaceScene) {
    SetPickups({0, 3, 0, 0, 0});
    FilePlayerPrefs::SetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 1);
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(inventory->EquipMultiplayerConsumable(slot, Kind::Bubble));
    engine::GameObject* const transport = world->CreateGameObject("Network");
    // Quick match loads another scene; without this the transport would be destroyed by the load
    // and the pointer checked below would dangle.
    world->DontDestroyOnLoad(*transport);
    UNetwork* const network = transport->AddComponent<UNetwork>();
    Home* const home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->QuickMatch();
    // Gives the scene load a few frames to finish before the active scene is read.
    world->StepFrames(3);
    EXPECT_TRUE(network->isHost());
    EXPECT_TRUE(network->isHostLocal());
    EXPECT_EQ(world->activeScene().name(), "Multiplayer Server Offline");
    EXPECT_NE(MultiplayerGameRulesOffline::current(), nullptr) << "the race scene's rules are the local party's";
    // The session is held behind static calls and not by the fixture, so it is closed here to keep
    // it out of the next test.
    MultiplayerSessionManager::CloseCurrentSession();
}

}  // namespace
