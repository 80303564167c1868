/*
 * Drives the customisation store inside the screen manager by invoking its buttons, then steps
 * frames and compares what came out. A press travels from the engine button to the store page and
 * the inventory, and shows up in stock and balance, in the saved part string, in what the preview
 * wears and in the popup on top. Wearing and Saved are read side by side because trying a part on
 * changes the first without the second. Tab switches, list scrolling and the capture behind the
 * leave reports take frames, so the step counts matter.
 */
#include "store_screens/custom/gui_store_custom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "foundation/sound/register_sound_types.h"
#include "foundation/sound/sound_manager.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/widgets/button.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "economy/products/tovo_board_product.h"
#include "store_screens/custom/button_store_custom_go.h"
#include "store_screens/custom/button_store_custom_sprite.h"
#include "store_screens/custom/store_custom_fixture.h"

namespace {

using UI::ConstGUI;
using Page = ConstGUI::CustomizerStore;

// A page taking input that notes the items its buttons select.
class StandInCustomPage : public engine::Component, public ZK::UI::IGUICustomStore {
    ENGINE_COMPONENT_NAMED(StandInCustomPage, "Test.StandInCustomPage")
public:
    static void Describe(engine::TypeBuilder<StandInCustomPage>& /*type*/) {}
    bool inputActive() const override { return true; }
    void ItemSelected(const std::string& id) override { selected.push_back(id); }
    void ItemShown(int /*index*/) override {}
    std::vector<std::string> selected;
};

class GUIStoreCustomScreen : public test::StoreCustomTest {
protected:
    GUIStoreCustomScreen() { StartScreens(); }

    // Presses the engine button at that path below the store.
    void Press(const std::string& path) {
        // The path is relative to the store's own transform, as in Tabs/TabHats. An ASSERT in a
        // helper returns from the helper alone, so after a bad path the test body still runs on.
        engine::Transform* const found = Store()->transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        world.StepFrames(3);
    }
    // Here the part is the name of a child of one item button, such as BuyButton or SelectButton.
    // It has to exist below the button, since the result of Find is used directly.
    void Press(ZK::UI::ButtonStoreCustomSprite* button, const std::string& part) {
        ASSERT_NE(button, nullptr);
        button->transform().Find(part)->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        world.StepFrames(3);
    }
    // The click goes to the item itself and not to one of its child buttons, so it asks the list
    // to scroll there. The 150 frames give the scroll time to settle, after which the centred item
    // is on the preview.
    void Tap(ZK::UI::ButtonStoreCustomSprite* button) {
        engine::ui::PointerEventData click;
        button->OnPointerClick(click);
        world.StepFrames(150);
    }
    std::string Wearing() { return Preview()->customization()->currentPlayerCustomizationSettings(); }
    bool TabActive(const std::string& tab) const {
        return Store()->transform().Find("Tabs/Tab" + tab)->gameObject().GetComponent<engine::Animator>()->GetBool("Active");
    }
};

TEST_F(GUIStoreCustomScreen, BuysAnUnownedHatWithCoinsThroughTheScreenAndReportsItOnLeaving) {
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 5000.0f);
    OpenStore(Page::bootsCustom);
    ASSERT_NE(Store(), nullptr);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->transform().position(), glm::vec3(0.0f, 1100.0f, 0.0f));
    EXPECT_TRUE(TabActive("Boots"));
    EXPECT_FALSE(PartPage(Page::bootsCustom)->buttonsInstances().empty());

    Press("Tabs/TabHats");
    world.StepFrames(10);
    EXPECT_TRUE(TabActive("Hats"));
    EXPECT_FALSE(TabActive("Boots"));
    ZK::UI::ButtonStoreCustomSprite* const hat = ButtonOf(Page::hatCustom, "H001");
    ASSERT_NE(hat, nullptr);
    // H019 is centred here although H001 is the hat bought below, so the later check of the list's
    // page proves that the purchase itself moved the list.
    Tap(ButtonOf(Page::hatCustom, "H019"));
    EXPECT_NE(Wearing().find("H019"), std::string::npos) << "the centred item is tried on";
    EXPECT_EQ(Saved(), "H000C000L000B000") << "trying on saves nothing";

    // The press is on FreeButton, yet it charges coins: the balance must drop from 5000 by exactly
    // the hat's coin price.
    Press(hat, "FreeButton");
    world.StepFrames(150);
    EXPECT_EQ(hat->product()->stock(), 1.0f);
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin),
              5000.0f - hat->product()->GetPrice(CurrencyType::virtualCoin));
    HorizontalScrollSnap* const list = PartPage(Page::hatCustom)->horizontal();
    EXPECT_EQ(list->currentPage(), hat->transform().GetSiblingIndex()) << "centred";
    EXPECT_TRUE(Shown(hat->transform().Find("Selected") ? &hat->transform().Find("Selected")->gameObject() : nullptr));
    // The saved string holds four tokens of a letter and three digits: hat, shirt, trousers and
    // boots, in that order. Buying H001 changes the first token and leaves C000, L000 and B000 as
    // they were.
    EXPECT_EQ(Saved(), "H001C000L000B000");
    EXPECT_NE(Wearing().find("H001"), std::string::npos);

    // Leaving is what sends the report. The exact one-element comparison also shows that H019,
    // which was tried on and not kept, is left out.
    Press("BackButton");
    world.StepFrames(40);
    EXPECT_EQ(Reports(), std::vector<std::string>{"Hair H001"});
    EXPECT_EQ(manager->currentGUIId(), ConstGUI::mainMenu);
    EXPECT_EQ(Preview(), nullptr) << "the stage goes with the store";
}

TEST_F(GUIStoreCustomScreen, FailedPurchasesOpenTheNotEnoughCurrencyPageTheCurrencyNeeds) {
    OpenStore(Page::hatCustom);
    // Premium coins: page 1 with the price.
    Press(ButtonOf(Page::hatCustom, "H019"), "BuyButton");
    EXPECT_EQ(Top(), std::make_pair(ConstGUI::noCoins, ConstGUI::NoCoins::noAvailableGems));
    ASSERT_NE(TopPage(), nullptr);
    const float price = inventory->GetCharacterCustomizationPartById("H019")->GetPrice(CurrencyType::premiumCoin);
    // The fallback given to each getter differs from the expected value, so an extra that was
    // never passed fails the check instead of matching by default.
    EXPECT_EQ(TopPage()->GetFloatExtra("productPrice", 0.0f), price);
    EXPECT_TRUE(TopPage()->GetBoolExtra("forceRewardOff", false));
    EXPECT_TRUE(TopPage()->GetBoolExtra("inGamePopUp", false));
    EXPECT_EQ(TopPage()->GetObjectExtra<CurrencyType>("productCurrency", CurrencyType::max), CurrencyType::premiumCoin);
    EXPECT_EQ(inventory->GetCharacterCustomizationPartById("H019")->stock(), 0.0f);
    manager->BackUI();
    world.StepFrames(5);

    // Premium coins with the direct purchase on: page 3.
    remote->Set({{"buy_premium_coin_direct_in_game", "true"}});
    // The same hat is pressed with the same balance, and the remote flag alone moves the result
    // from noAvailableGems to noPremiumAvailable. The price then travels under another key,
    // coins_premium_required.
    Press(ButtonOf(Page::hatCustom, "H019"), "BuyButton");
    EXPECT_EQ(Top(), std::make_pair(ConstGUI::noCoins, ConstGUI::NoCoins::noPremiumAvailable));
    EXPECT_EQ(TopPage()->GetFloatExtra("coins_premium_required", 0.0f), price);
    EXPECT_TRUE(TopPage()->GetBoolExtra("is_premium_coins_button_available", false));
    manager->BackUI();
    world.StepFrames(5);

    // Coins short of the price: page 0.
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 10.0f);
    world.StepFrames(2);
    PartPage(Page::hatCustom)->UpdateStateButtons("");
    Press(ButtonOf(Page::hatCustom, "H001"), "BuyButton");
    EXPECT_EQ(Top(), std::make_pair(ConstGUI::noCoins, ConstGUI::NoCoins::noAvailableCoins));
    manager->BackUI();
    world.StepFrames(5);

    // A held part token pays: no pop-up.
    inventory->SetCurrencyStock(CurrencyType::hatCoin, 1.0f);
    PartPage(Page::hatCustom)->UpdateStateButtons("");
    Press(ButtonOf(Page::hatCustom, "H001"), "FreeButton");
    // The coin balance is still the 10 that was too small a moment ago, so the one hatCoin must
    // have paid for H001.
    EXPECT_EQ(manager->currentGUIId(), ConstGUI::customizerStore);
    EXPECT_EQ(inventory->GetCharacterCustomizationPartById("H001")->stock(), 1.0f);
}

// A press on this part hands the whole set to a popup. The balance of 500 and the stock of zero
// must come out unchanged, which shows that the press neither charges nor grants.
TEST_F(GUIStoreCustomScreen, AnUnownedTuskoPartOpensTheSetPopupInsteadOfBuying) {
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 500.0f);
    OpenStore(Page::bootsCustom);
    Press(ButtonOf(Page::bootsCustom, "B017"), "BuySecondaryButton");
    EXPECT_EQ(Top(), std::make_pair(ConstGUI::sets, ConstGUI::Sets::buyTuskoSet));
    ASSERT_NE(TopPage(), nullptr);
    EXPECT_EQ(TopPage()->GetObjectExtra<CharacterCustomizationSet>("setType", CharacterCustomizationSet::None),
              CharacterCustomizationSet::Tusko);
    const auto products = TopPage()->GetObjectExtra<ZK::Store::TovoInventory::PartList>("products", {});
    EXPECT_EQ(products.size(), 4u);
    EXPECT_EQ(inventory->GetCharacterCustomizationPartById("B017")->stock(), 0.0f);
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), 500.0f);
}

// The same press is made twice and only the focus differs. The second, which buys the hat, proves
// that balance and button were good, so the first was held back by LostFocus.
TEST_F(GUIStoreCustomScreen, BuyHandlersIgnoreTapsWhileThePageHasNoFocus) {
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 500.0f);
    OpenStore(Page::hatCustom);
    PartPage(Page::hatCustom)->LostFocus();
    Press(ButtonOf(Page::hatCustom, "H019"), "BuyButton");
    EXPECT_EQ(inventory->GetCharacterCustomizationPartById("H019")->stock(), 0.0f);
    PartPage(Page::hatCustom)->Focus();
    Press(ButtonOf(Page::hatCustom, "H019"), "BuyButton");
    EXPECT_EQ(inventory->GetCharacterCustomizationPartById("H019")->stock(), 1.0f);
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin),
              500.0f - inventory->GetCharacterCustomizationPartById("H019")->GetPrice(CurrencyType::premiumCoin));
}

TEST_F(GUIStoreCustomScreen, TabsAreIgnoredForTheShownPageAndWhileASwitchRuns) {
    OpenStore(Page::bootsCustom);
    Press("Tabs/TabBoots");
    EXPECT_EQ(Store()->currentIndex(), Page::bootsCustom);
    // Two taps in one frame: the second comes while the first switch runs.
    Store()->ShowSubGui(Page::characterSelection);
    // No frame is stepped between the two calls, so the switch to characterSelection is still
    // running when shirtCustom is asked for. The second request is dropped and not queued: ten
    // frames later the index is still characterSelection.
    Store()->ShowSubGui(Page::shirtCustom);
    world.StepFrames(10);
    EXPECT_EQ(Store()->currentIndex(), Page::characterSelection);
    EXPECT_TRUE(TabActive("Runners"));
    EXPECT_FALSE(TabActive("Shirts"));
    EXPECT_EQ(Store()->lastIndex(), Page::characterSelection);
}

TEST_F(GUIStoreCustomScreen, ScrollingTriesOnAndAnotherPagePutsTheSavedPartBack) {
    inventory->GetCharacterCustomizationPartById("H001")->SetStock(1.0f);
    OpenStore(Page::hatCustom);
    Tap(ButtonOf(Page::hatCustom, "H001"));
    EXPECT_NE(Wearing().find("H001"), std::string::npos);
    Store()->ShowSubGui(Page::bootsCustom);
    world.StepFrames(10);
    EXPECT_EQ(Wearing().find("H001"), std::string::npos);
    EXPECT_NE(Wearing().find("H000"), std::string::npos);
}

// Counterpart to the page change above: a popup covers the store without ending the try-on, so
// H019 stays on the preview while the saved string keeps H000.
TEST_F(GUIStoreCustomScreen, APopupOverTheStoreLeavesTheTriedOnPart) {
    OpenStore(Page::hatCustom);
    // The failed buy centres the hat first, which tries it on, then the popup opens.
    Press(ButtonOf(Page::hatCustom, "H019"), "BuyButton");
    world.StepFrames(150);
    EXPECT_EQ(manager->currentGUIId(), ConstGUI::noCoins);
    EXPECT_NE(Wearing().find("H019"), std::string::npos);
    EXPECT_EQ(Saved(), "H000C000L000B000");
}

TEST_F(GUIStoreCustomScreen, SelectingAnOwnedPartSavesItAndMovesTheWornMarker) {
    // The remove call returns true when a file was deleted, so the ASSERT also catches a wrong
    // path. It runs before the store opens, leaving H004 with stock but no part data.
    ASSERT_TRUE(std::filesystem::remove(data.path() / "Customization/Head/H004.json")) << "a sold part without its resource";
    for (const char* id : {"H001", "H004"}) inventory->GetCharacterCustomizationPartById(id)->SetStock(1.0f);
    OpenStore(Page::hatCustom);
    ZK::UI::ButtonStoreCustomSprite* const first = ButtonOf(Page::hatCustom, "H001");
    ZK::UI::ButtonStoreCustomSprite* const second = ButtonOf(Page::hatCustom, "H004");
    Press(first, "SelectButton");
    EXPECT_EQ(Saved(), "H001C000L000B000");
    // The worn item shows Selected and the other owned one shows SelectButton, so a change of part
    // swaps the pair.
    EXPECT_TRUE(first->transform().Find("Selected")->gameObject().activeSelf());
    EXPECT_TRUE(second->transform().Find("SelectButton")->gameObject().activeSelf());
    // H004 has no part resource: nothing saved, the markers still follow.
    Press(second, "SelectButton");
    EXPECT_EQ(Saved(), "H001C000L000B000");
    EXPECT_TRUE(second->transform().Find("Selected")->gameObject().activeSelf());
    EXPECT_TRUE(first->transform().Find("SelectButton")->gameObject().activeSelf());
}

TEST_F(GUIStoreCustomScreen, AForcedPartIsTriedOnOneFrameLaterWhileTheWornMarkerStays) {
    inventory->GetCharacterCustomizationPartById("B019")->SetStock(1.0f);
    // The screen is opened by hand because OpenStore steps 12 frames, and this check has to look
    // after 4, while the list is still moving.
    manager->ReplaceUI(ConstGUI::customizerStore,
                       UI::ExtraPairs{"index", Page::bootsCustom, "forcePartSelected", std::string("B019")});
    world.StepFrames(4);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_NE(Wearing().find("B019"), std::string::npos) << "tried on before the list has settled";
    world.StepFrames(60);
    EXPECT_EQ(PartPage(Page::bootsCustom)->partIdSelected(), "B019");
    const int index = ButtonOf(Page::bootsCustom, "B019")->transform().GetSiblingIndex();
    EXPECT_EQ(PartPage(Page::bootsCustom)->horizontal()->currentPage(), index);
    EXPECT_TRUE(ButtonOf(Page::bootsCustom, "B019")->transform().Find("SelectButton")->gameObject().activeSelf())
        << "the worn marker stays on the saved boots";
    EXPECT_EQ(Saved(), "H000C000L000B000");
}

TEST_F(GUIStoreCustomScreen, TheListIsRebuiltOnlyAfterTheSelectedRunnerChanged) {
    OpenStore(Page::hatCustom);
    // Kept for comparing addresses: the same pointer after a round trip through the boots page
    // means the button was not made anew. It is not used after the runner changes, when the list
    // is rebuilt.
    const ZK::UI::ButtonStoreCustomSprite* const kept = ButtonOf(Page::hatCustom, "H001");
    Store()->ShowSubGui(Page::bootsCustom);
    world.StepFrames(10);
    Store()->ShowSubGui(Page::hatCustom);
    world.StepFrames(10);
    EXPECT_EQ(ButtonOf(Page::hatCustom, "H001"), kept) << "no change of runner keeps the buttons";
    EXPECT_EQ(ButtonOf(Page::hatCustom, "H006"), nullptr) << "H006 is for other runners";

    Store()->ShowSubGui(Page::bootsCustom);
    world.StepFrames(10);
    // The runner changes while the boots page is showing, and the hat list catches up when it is
    // shown again.
    inventory->SetSelectedCharacter(CharacterType::Verir);
    Store()->ShowSubGui(Page::hatCustom);
    world.StepFrames(10);
    EXPECT_NE(ButtonOf(Page::hatCustom, "H006"), nullptr) << "rebuilt for Verir";
}

TEST_F(GUIStoreCustomScreen, LeavingWithoutAChangeOrBeforeTheCaptureSendsNoReport) {
    OpenStore(Page::hatCustom);
    Store()->Back();
    world.StepFrames(40);
    EXPECT_TRUE(Reports().empty());

    manager->ReplaceUI(ConstGUI::customizerStore, UI::ExtraPairs{"index", Page::hatCustom});
    // Two frames are enough for the store to exist and too few for the capture, which is why
    // OpenStore with its 12 does not fit here. After a capture, the Tiki board would count as a
    // change and be reported.
    world.StepFrames(2);
    ASSERT_NE(Store(), nullptr);
    EXPECT_FALSE(Store()->captured());
    inventory->SetSelectedBoard(BoardType::Tiki);
    Store()->OnCancel();
    world.StepFrames(40);
    EXPECT_TRUE(Reports().empty()) << "a report before the capture would compare against nothing";
}

TEST_F(GUIStoreCustomScreen, TheBackKeyReportsTheBoardAndFadesToTheMainMenu) {
    OpenStore(Page::hatCustom);
    EXPECT_TRUE(Store()->captured());
    inventory->SetSelectedBoard(BoardType::Tiki);
    Store()->OnCancel();
    world.StepFrames(40);
    EXPECT_EQ(Reports(), std::vector<std::string>{"Boards Tiki"});
    EXPECT_EQ(manager->currentGUIId(), ConstGUI::mainMenu);
}

TEST_F(GUIStoreCustomScreen, TheBoardButtonPaysWithABoardTokenOrCoinsAndEveryFailureOpensTheCoinsPage) {
    OpenStore(Page::hatCustom);
    auto* const page = world.CreateGameObject("Boards")->AddComponent<StandInCustomPage>();
    engine::GameObject* const made = world.Instantiate(*world.resources().LoadTemplate("Prefabs/GUI/Store/ButtonStoreCustomGO"));
    made->transform().SetParent(&page->transform(), false);
    auto* const board = made->GetComponent<ZK::UI::ButtonStoreCustomGO>();
    engine::GameObject* const model = world.CreateGameObject("Model");
    model->transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    board->Setting("boardHotRod", model);
    world.StepFrames(2);
    EXPECT_EQ(model->transform().parent(), &made->transform().Find("IconPivot")->gameObject().transform());
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0.0f, 5.0f, 0.0f)) << "local placement kept";
    const auto press = [&] {
        made->transform().Find("BuyButton")->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        world.StepFrames(3);
    };
    ZK::Store::TovoBoardProduct* const product = inventory->GetBoardProduct(BoardType::HotRod);

    // Premium coins alone do not pay: without a token the board is bought in coins.
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 0.0f);
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 0.0f);
    press();
    EXPECT_EQ(Top(), std::make_pair(ConstGUI::noCoins, ConstGUI::NoCoins::noAvailableCoins));
    EXPECT_EQ(product->stock(), 0.0f);
    manager->BackUI();
    world.StepFrames(5);

    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 20000.0f);
    press();
    EXPECT_EQ(product->stock(), 1.0f);
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), 20000.0f - product->GetPrice(CurrencyType::virtualCoin));
    // Two presses were made and one id was noted, so the press that failed for lack of coins
    // selected nothing.
    EXPECT_EQ(page->selected, std::vector<std::string>{"boardHotRod"});
}

// The game's sound manager in the store's world, with the music clips it played.
class GUIStoreCustomMusic : public GUIStoreCustomScreen {
protected:
    // By now the base constructor has started the world and the screens. The sound types and
    // folders must be in place before the SoundManager template is loaded, and the recorder is
    // cleared last so that earlier clips do not count.
    GUIStoreCustomMusic() {
        engine::RegisterAudioTypes();
        RegisterSoundTypes();
        CopyGameFolder("Prefabs/Sound");
        CopyGameFolder("Sounds");
        sound = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Sound/SoundManager"))->GetComponent<ZK::SoundManager>();
        world.Step();
        engine::AudioSystem::Current().recorder().Clear();
    }
    // The recorder holds Play events whatever their source, so they are filtered by the instance
    // id of the source on the Music child.
    std::vector<std::string> MusicPlayed() const {
        const engine::AudioSource* const music =
            sound->transform().Find("Music")->gameObject().GetComponent<engine::AudioSource>();
        std::vector<std::string> clips;
        for (const engine::AudioEvent& event : engine::AudioSystem::Current().recorder().Find(engine::AudioEventKind::Play)) {
            if (event.emitterId == music->GetInstanceID()) clips.push_back(event.clip);
        }
        return clips;
    }

    ZK::SoundManager* sound = nullptr;
};

TEST_F(GUIStoreCustomMusic, TheStorePlaysTheAlternativeTrackAndAPartChangeTheGenericOne) {
    OpenStore(Page::bootsCustom);
    // This has to stop the test when the list is empty, because front and back on an empty vector
    // are undefined.
    ASSERT_FALSE(MusicPlayed().empty());
    EXPECT_EQ(MusicPlayed().front(), "MenuCharacterSpecific");
    // The part is changed straight on the preview, without a button or a save, so the music
    // follows what the preview wears. Selecting another runner then brings MenuCharacterSpecific
    // back.
    Preview()->customization()->ChangePart("H001");
    world.StepFrames(2);
    EXPECT_EQ(MusicPlayed().back(), "MenuGeneric") << "no outfit set worn";
    inventory->SetSelectedCharacter(CharacterType::Verir);
    world.StepFrames(2);
    EXPECT_EQ(MusicPlayed().back(), "MenuCharacterSpecific");
}

}  // namespace
