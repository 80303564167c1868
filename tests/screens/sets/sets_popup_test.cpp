/*
 * Exercises the set screen's pages for equipping a set, showing a prize part and trying a set on.
 * Tests either buy parts straight from the inventory and watch which page appears, or open a page
 * with its extras and press its buttons. Page changes take frames, so the tests step the world
 * before looking at the screen stack. Results are read from the page's extras, the preview runner
 * and the saved preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/ui/mesh_text.h"
#include "screens/sets/gui_equip_custom_set.h"
#include "screens/sets/gui_show_gui_to_equip.h"
#include "screens/sets/gui_try_set.h"
#include "sets_screen_fixture.h"

namespace {

using Set = CharacterCustomizationSet;
using UI::ConstGUI;
using ZK::UI::GUIEquipCustomSet;
using ZK::UI::GUITrySet;

class SetsPopupTest : public test::SetsScreenTest {
protected:
    SetsPopupTest() {
        StartScreens();
        // BuyPart pays in premium coins, so the stock is filled before a test buys anything.
        inventory->SetCurrencyStock(CurrencyType::premiumCoin, 1000.0f);
    }
    // Buys through the inventory and not through a page, so a popup that follows is a reaction to
    // the purchase itself.
    void BuyPart(const char* id) const { inventory->BuyProductNoIAP(id, CurrencyType::premiumCoin, {}); }
    // Null when the set screen isn't open or the page at that index has another type.
    GUIEquipCustomSet* EquipPage() const { return SetsPage<GUIEquipCustomSet>(ConstGUI::Sets::equipCustomSet); }
    // Tells a missing extra from one that holds its default value, which the Get...Extra calls
    // cannot do.
    bool HasExtra(const UI::GUIBase& page, const std::string& key) const { return page.datasExtra()->contains(key); }
    bool EquipButtonShown() const { return EquipPage()->transform().Find("EquipButton")->gameObject().activeSelf(); }
};

TEST_F(SetsPopupTest, TheFourthPartBoughtOverTheStoreOpensTheEquipPageWithoutItsButton) {
    ShowBase(ConstGUI::customizerStore);
    BuyPart("H019");
    BuyPart("C019");
    BuyPart("L019");
    // Gives a popup time to open; without these frames the check for its absence would prove
    // little.
    world.StepFrames(3);
    EXPECT_FALSE(manager->Contains(ConstGUI::sets)) << "a third part does nothing";

    BuyPart("B019");
    world.StepFrames(3);
    ASSERT_EQ(manager->currentGUIId(), ConstGUI::sets);
    EXPECT_EQ(Sets()->currentIndex(), ConstGUI::Sets::equipCustomSet);
    const GUIEquipCustomSet* page = EquipPage();
    // The fallback None differs from the expected Ninja, so a missing extra fails here.
    EXPECT_EQ(page->GetObjectExtra<Set>("setType", Set::None), Set::Ninja);
    EXPECT_EQ(page->GetObjectExtra<ZK::UI::PartProducts>("products", {}), SetParts(Set::Ninja));
    // The page is told which screen lay under it; here that is the store, and the equip button is
    // hidden.
    EXPECT_EQ(page->GetIntExtra("currentGUI", -1), ConstGUI::customizerStore);
    EXPECT_FALSE(EquipButtonShown());
}

TEST_F(SetsPopupTest, TheFourthPartBoughtWhileTheSetScreenIsOpenSwitchesItToTheEquipPage) {
    ShowBase(ConstGUI::mainMenu);
    OpenSets(ConstGUI::Sets::buyCustomSet, {"products", SetParts(Set::Ninja)});
    // The four purchases happen without a frame between them, while the buy page is still the
    // current one.
    for (const char* id : {"H019", "C019", "L019", "B019"}) BuyPart(id);
    world.StepFrames(30);
    ASSERT_EQ(manager->currentGUIId(), ConstGUI::sets);
    EXPECT_EQ(Sets()->currentIndex(), ConstGUI::Sets::equipCustomSet);
    const GUIEquipCustomSet* page = EquipPage();
    EXPECT_EQ(page->GetObjectExtra<Set>("setType", Set::None), Set::Ninja);
    EXPECT_EQ(page->GetObjectExtra<ZK::UI::PartProducts>("products", {}).size(), 4u);
    // Unlike the page opened over the store, this one gets no currentGUI extra, and its equip
    // button is shown.
    EXPECT_FALSE(HasExtra(*page, "currentGUI"));
    EXPECT_TRUE(EquipButtonShown());
}

TEST_F(SetsPopupTest, TheEquipPreviewShowsTheSetOnARunnerThatMayWearIt) {
    struct Case {
        CharacterType selected;
        const char* shown;
    };
    // Geisha is for Verir and Dori.
    for (const Case c : {Case{CharacterType::Zudi, "VerirRunner(Clone)"}, Case{CharacterType::Dori, "DoriRunner(Clone)"}}) {
        SCOPED_TRACE(c.shown);
        inventory->SetSelectedCharacter(c.selected);
        // Extras are a flat list in which keys and values alternate.
        OpenSets(ConstGUI::Sets::equipCustomSet, {"setType", Set::Geisha, "products", SetParts(Set::Geisha)});
        const GUIEquipCustomSet* page = EquipPage();
        ASSERT_NE(page->previewRunner(), nullptr);
        const ZorvikCharacter& preview = *page->previewRunner();
        EXPECT_EQ(preview.gameObject().name(), c.shown);
        EXPECT_EQ(preview.transform().parent()->gameObject().name(), "Pivot");
        EXPECT_EQ(page->cameraInstance()->transform().position(), glm::vec3(-200.0f, 1100.0f, 0.0f));
        // Both the root and the armature are checked, because the layer is set per object and a
        // child doesn't take it from its parent.
        EXPECT_EQ(preview.gameObject().layer(), 12);
        EXPECT_EQ(preview.armature()->gameObject().layer(), 12);
        // The runner's own component is off and its body is kinematic, so neither game logic nor
        // forces move the preview.
        EXPECT_FALSE(preview.enabled());
        EXPECT_TRUE(preview.gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_EQ(preview.transform().Find("Shadow"), nullptr) << "no blob shadow";
        EXPECT_EQ(page->transform().Find("Title")->gameObject().GetComponent<engine::ui::MeshText>()->text,
                  "Geisha set complete!");
        // Taken while the page is open; the reference turns false once the object is destroyed,
        // which is tested after the close.
        const engine::Ref<engine::GameObject> rig = page->cameraInstance();
        manager->BackUI();
        world.StepFrames(30);
        EXPECT_FALSE(manager->Contains(ConstGUI::sets));
        EXPECT_FALSE(rig) << "the rig goes with the page";
    }
}

TEST_F(SetsPopupTest, EquippingSavesTheSetAsTheScenesRunnersLookAndCloses) {
    // Made before the page opens, as the page has to pick up this runner as its character.
    const ZorvikCharacter* runner = MakeRunner();
    ShowBase(ConstGUI::mainMenu);
    const test::CustomizationJournal journal;
    OpenSets(ConstGUI::Sets::equipCustomSet, {"setType", Set::Ninja, "products", SetParts(Set::Ninja)});
    EXPECT_EQ(EquipPage()->character(), runner);
    EXPECT_EQ(EquipPage()->previewRunner()->customization()->currentPlayerCustomizationSettings(), "H019C019L019B019");
    // Opening the page may already have written to the journal, so the comparison below starts at
    // the lines added by the click.
    const std::size_t before = journal.lines.size();
    EquipPage()->EquipCustomSetButtonOnClick();
    EXPECT_EQ(FilePlayerPrefs::GetString("RuvCustomization", ""), "H019C019L019B019");
    // From H000C000L000B000, each save fills in one code: boots, legs, chest, then head.
    // ChangeEquippedSet is logged before the fourth Saved line, since the head completes the set.
    EXPECT_EQ(std::vector<std::string>(journal.lines.begin() + static_cast<std::ptrdiff_t>(before), journal.lines.end()),
              (std::vector<std::string>{"Saved H000C000L000B019", "Saved H000C000L019B019",
                                                       "Saved H000C019L019B019", "ChangeEquippedSet",
                                                       "Saved H019C019L019B019"}))
        << "last part first; the set manager follows the saved string";
    world.StepFrames(30);
    EXPECT_FALSE(manager->Contains(ConstGUI::sets));
}

TEST_F(SetsPopupTest, APrizePartOpensTheStoreOnThePageOfItsKind) {
    struct Case {
        const char* id;
        int page;
    };
    using Page = ConstGUI::CustomizerStore;
    // The page follows the kind of part in the id: B boots, C shirt, H hat, L trousers. X001 fits
    // none of them and gives the character selection.
    for (const Case c : {Case{"B019", Page::bootsCustom}, Case{"C017", Page::shirtCustom}, Case{"H020", Page::hatCustom},
                         Case{"L017", Page::pantCustom}, Case{"X001", Page::characterSelection}}) {
        EXPECT_EQ(ZK::UI::GUIShowGUIToEquip::StorePageOf(c.id), c.page) << c.id;
    }
    ShowBase(ConstGUI::mainMenu);
    OpenSets(ConstGUI::Sets::showGuiToEquip, {"partProduct", inventory->GetCharacterCustomizationPartById("L017")});
    const auto* page = SetsPage<ZK::UI::GUIShowGUIToEquip>(ConstGUI::Sets::showGuiToEquip);
    // For a part the page offers the way to the store and hides the plain accept button.
    EXPECT_TRUE(page->transform().Find("GoToStoreButton")->gameObject().activeSelf());
    EXPECT_FALSE(page->transform().Find("AcceptButton")->gameObject().activeSelf());
    SetsPage<ZK::UI::GUIShowGUIToEquip>(ConstGUI::Sets::showGuiToEquip)->ShowSetPartInCustomStore();
    world.StepFrames(120);
    // The stack holds the store alone: the set screen and the main menu below it are both gone.
    ASSERT_EQ(manager->guiStack(), std::vector<int>{ConstGUI::customizerStore});
    // The store is told both the page to open and the part to select on it.
    EXPECT_EQ(manager->currentGUI()->GetIntExtra("index", -1), Page::pantCustom);
    EXPECT_EQ(manager->currentGUI()->GetStringExtra("forcePartSelected", ""), "L017");
}

// A selected character that belongs to the pair is kept whatever the roll. Otherwise the roll
// decides: under the first mask, with Verir selected, 0.9 gives Ruv and 0.5 gives Daruru; under
// the second, with Zudi selected, 0.7 gives Verir and 0.2 gives Dori.
TEST_F(SetsPopupTest, TheTrySetRunnerIsOneOfThePairTheSetAsksFor) {
    struct Case {
        CharacterType mask;
        CharacterType selected;
        float roll;
        CharacterType shown;
    };
    // The casts make combined values, each standing for a group of characters and not for a single
    // one.
    const auto ruvAndVerir = static_cast<CharacterType>(63);
    const auto verirAndDori = static_cast<CharacterType>(12);
    const Case cases[] = {
        {ruvAndVerir, CharacterType::Daruru, 0.9f, CharacterType::Daruru},
        {ruvAndVerir, CharacterType::Verir, 0.9f, CharacterType::Ruv},
        {ruvAndVerir, CharacterType::Verir, 0.5f, CharacterType::Daruru},
        {verirAndDori, CharacterType::Dori, 0.1f, CharacterType::Dori},
        {verirAndDori, CharacterType::Zudi, 0.7f, CharacterType::Verir},
        {verirAndDori, CharacterType::Zudi, 0.2f, CharacterType::Dori},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GUITrySet::ChooseRunner(c.mask, c.selected, c.roll), c.shown)
            << static_cast<int>(c.selected) << " " << c.roll;
    }
}

TEST_F(SetsPopupTest, AcceptingTheTrialSavesItAndDecliningLeavesItThenBothContinue) {
    // Declining comes first, because it expects the preferences at their default of 0 and
    // accepting leaves values in them.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        ShowBase(ConstGUI::mainMenu);
        // The callback holds a reference to this counter, so the screens are destroyed at the end
        // of the round, while it still exists.
        int continued = 0;
        OpenSets(ConstGUI::Sets::trySet, {"callback", UI::Action([&continued] { ++continued; })});
        GUITrySet* page = SetsPage<GUITrySet>(ConstGUI::Sets::trySet);
        ASSERT_NE(page->characterInstance(), nullptr);
        const std::string setString = ZK::SetManager::Instance()->GetCharacterCustomizationString(page->randomSet());
        EXPECT_NE(page->randomSet(), Set::None);
        // The trial look is forced on the runner as the set's full string; nothing is saved until
        // the button is pressed.
        EXPECT_EQ(page->characterInstance()->customization()->customizationForce(), setString);
        EXPECT_TRUE(page->inputActive()) << "its input stays on";
        // Copied before the page closes, since the page may no longer exist when the preferences
        // are compared.
        const Set offered = page->randomSet();
        const CharacterType runner = page->selectedCharacter();
        if (accept) {
            page->TryButtonOnClick();
        } else {
            page->OnCancel();
        }
        // Neither button runs the callback directly; it follows once the close has finished, and
        // exactly once.
        EXPECT_EQ(continued, 0) << "after the close";
        world.StepFrames(30);
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(manager->Contains(ConstGUI::sets));
        EXPECT_EQ(FilePlayerPrefs::GetInt("NextTrySet", 0), accept ? static_cast<int>(offered) : 0);
        EXPECT_EQ(FilePlayerPrefs::GetInt("NextTryCharacter", 0), accept ? static_cast<int>(runner) : 0);
        // Clears the stack and steps once, so the next round starts without the main menu of this
        // one.
        manager->DestroyAllGUIs();
        world.Step();
    }
}

}  // namespace
