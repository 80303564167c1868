/*
 * Checks the sets page of the customizer store, where a card stands for a whole outfit of hat, C,
 * L and B parts. Settling on a card tries its outfit on without saving, ItemSelected saves it, and
 * leaving or hiding the page puts the saved parts back. The fixtures prepare data files in their
 * constructors and only then start the screens, as the page works from what is on disk at that
 * time. That is why the base fixture does not start anything itself and leaves StartScreens to the
 * classes derived from it.
 */
#include "store_screens/custom/gui_set_custom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "character/customization/character_customization.h"
#include "character/customization/customization_token.h"
#include "engine/core/json.h"
#include "store_screens/custom/store_custom_pages_fixture.h"

namespace {

using UI::ConstGUI;
using Page = ConstGUI::CustomizerStore;
using Set = CharacterCustomizationSet;
using ZK::UI::ButtonStoreCustomSets;
using ZK::UI::GUISetCustom;

// The part lists of the game's inventory template, by field name.
engine::Json InventoryTemplate(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return engine::Json::parse(text.str());
}

// Hands each list over by reference into the document, so a visitor that assigns to it edits the
// inventory itself; the fixture without sets relies on that.
template <class F>
void ForEachPartList(engine::Json& inventory, const F& visit) {
    for (engine::Json& component : inventory["components"]) {
        if (component["type"] != "ZK.Store.TovoInventory") continue;
        for (auto& field : component["fields"].items()) {
            // A find that may only match at position 0 is a test for the prefix, which catches one
            // list per kind of part without naming them.
            if (field.key().rfind("m_charactersCustomization", 0) == 0) visit(field.value());
        }
    }
}

class GUISetCustomPage : public test::StoreCustomPagesTest {
protected:
    // Every part of the inventory gets a wearable stand-in (its kind's default part) where the
    // game has no model yet, so that every set can be tried on.
    GUISetCustomPage() {
        engine::Json inventory = InventoryTemplate(data.path() / kInventory);
        ForEachPartList(inventory, [this](const engine::Json& parts) {
            for (const engine::Json& part : parts) {
                const std::string id = part["id"];
                const std::optional<std::string> path = ZK::CustomizationToken::ResourcePath(id);
                // Ids that have no resource path and parts whose file already exists are left
                // alone, so a real model is never overwritten.
                if (!path || std::filesystem::exists(data.path() / (*path + ".json"))) continue;
                // Swaps the last three characters for 000: a path that ends in H019 falls back to
                // the one that ends in H000.
                const std::string fallback = path->substr(0, path->size() - 3) + "000";
                data.Write(*path + ".json", R"({"template": ")" + fallback + R"(", "name": ")" + id + R"("})");
            }
        });
    }

    static constexpr const char* kInventory = "Prefabs/Inventory/TovoInventory.json";

    GUISetCustom* Sets() const { return PageOf<GUISetCustom>(Page::setsCustom); }
    std::vector<Set> CardSets() const {
        std::vector<Set> sets;
        for (const auto& card : Sets()->buttonsInstances()) sets.push_back(card->characterCustomizationSet());
        return sets;
    }
    // Null when the runner has no such set. Changing the runner changes the cards, so fetch them
    // again afterwards.
    ButtonStoreCustomSets* CardOf(const Set set) const {
        for (const auto& card : Sets()->buttonsInstances()) {
            if (card && card->characterCustomizationSet() == set) return card.Get();
        }
        return nullptr;
    }
    void SettleOn(const Set set) { Settle(Sets()->horizontal(), Sets()->GetIndexbyId(set)); }
    // The outfit is one string of four ids in the order H, C, L, B, each a letter and three
    // digits; H000C000L000B000 is the default outfit.
    std::string Wearing() { return Preview()->customization()->currentPlayerCustomizationSettings(); }
    // Which of the card's set button, select button and worn marker show.
    static std::string State(const ButtonStoreCustomSets* const card) {
        std::string shown;
        for (const char* part : {"SetButton", "SelectButton", "Selected"}) {
            if (Shown(&card->transform().Find(part)->gameObject())) shown += shown.empty() ? part : std::string(" ") + part;
        }
        return shown;
    }
};

class GUISetCustomScreen : public GUISetCustomPage {
protected:
    GUISetCustomScreen() { StartScreens(); }
};

TEST_F(GUISetCustomScreen, CardsAreTheSelectedRunnersSetsAndFollowAChangeAtOnceAlsoWhileHidden) {
    OpenStore(Page::setsCustom);
    ASSERT_NE(Sets(), nullptr);
    EXPECT_EQ(CardSets(), (std::vector<Set>{Set::RobotMan, Set::Tusko, Set::Ninja, Set::Pelmin, Set::Disco}));
    EXPECT_EQ(CardOf(Set::Ninja)->Products().size(), 4u);
    EXPECT_TRUE(CardOf(Set::Ninja)->iconSprite()->enabled()) << "the set's icon";

    Tab("Boots");
    // The sets page is hidden behind Boots, and its cards are read with no frame in between, so
    // the rebuild must happen within this call.
    inventory->SetSelectedCharacter(CharacterType::Verir);
    EXPECT_EQ(CardSets(), (std::vector<Set>{Set::RobotWoman, Set::Tusko, Set::Geisha, Set::Ninja, Set::Pelmin,
                                            Set::Disco, Set::Bruja}));
}

TEST_F(GUISetCustomScreen, SettlingPutsTheWholeSetOnEveryTimeAndSavesNothing) {
    OpenStore(Page::setsCustom);
    EXPECT_NE(Wearing().find("H015C015L015B015"), std::string::npos) << "the first card is tried on at start";
    SettleOn(Set::Ninja);
    EXPECT_EQ(Wearing(), "H019C019L019B019");
    // Spoils the outfit by one hat while the Ninja card stays centred. Settling there again has to
    // put the full set back on, unlike the runner list, which does nothing for the runner already
    // shown.
    Preview()->customization()->ChangePart("H001");
    SettleOn(Set::Ninja);
    EXPECT_EQ(Wearing(), "H019C019L019B019");
    // Two settles and a changed hat later, the saved outfit is still the default.
    EXPECT_EQ(Saved(), "H000C000L000B000");
}

TEST_F(GUISetCustomScreen, CardsShowBoughtAndWornStatesOnEveryRefresh) {
    // All four 019 parts (Ninja), all four 021 parts (Disco) and only the hat of the 020 set
    // (Pelmin): one set to wear, one to leave merely owned and one incomplete.
    Buy({"H019", "C019", "L019", "B019", "H021", "C021", "L021", "B021", "H020"});
    OpenStore(Page::setsCustom);
    Sets()->ItemSelected(CardOf(Set::Ninja)->partsIds());
    EXPECT_EQ(Saved(), "H019C019L019B019");
    EXPECT_EQ(State(CardOf(Set::Ninja)), "Selected");
    EXPECT_EQ(State(CardOf(Set::Disco)), "SelectButton");
    EXPECT_EQ(State(CardOf(Set::Pelmin)), "SetButton") << "one part is not enough";

    // One different hat is enough for Ninja to stop counting as worn. It is still fully owned, so
    // its card goes back to SelectButton once Focus refreshes the cards.
    Preview()->customization()->SetPart("H001");
    Sets()->Focus();
    EXPECT_EQ(State(CardOf(Set::Ninja)), "SelectButton");
}

TEST_F(GUISetCustomScreen, HidingPutsBackTheSavedPartsOfTheFirstCardsKinds) {
    OpenStore(Page::setsCustom);
    SettleOn(Set::Ninja);
    // Switches the page object off directly, without a tab change, and reads the outfit at once:
    // hiding alone must restore it.
    Sets()->gameObject().SetActive(false);
    EXPECT_EQ(Wearing(), "H000C000L000B000");

    // Switching to a page that tries nothing on: the same, and the saved outfit after the focus loss.
    Sets()->gameObject().SetActive(true);
    // Lets the page come back up before its list is scrolled again.
    world.StepFrames(2);
    SettleOn(Set::Ninja);
    Tab("Runners");
    EXPECT_EQ(Wearing(), "H000C000L000B000");
}

TEST_F(GUISetCustomScreen, ACardOpensTheSetPopupOnThePageItsSetCallsFor) {
    Buy({"H019", "C019", "L019", "B019"});
    OpenStore(Page::setsCustom);
    // Ninja is fully owned and gets the equip page. The other three are not owned: Tusko and
    // Pelmin each have a buying page of their own, while Disco goes to the general one.
    const struct {
        Set set;
        const char* button;
        int page;
    } cases[] = {
        {Set::Ninja, "SelectButton", ConstGUI::Sets::equipCustomSet},
        {Set::Tusko, "SetButton", ConstGUI::Sets::buyTuskoSet},
        {Set::Pelmin, "SetButton", ConstGUI::Sets::buyPelminSet},
        {Set::Disco, "SetButton", ConstGUI::Sets::buyCustomSet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(CharacterCustomizationSetName(c.set)));
        ButtonStoreCustomSets* const card = CardOf(c.set);
        ASSERT_NE(card, nullptr);
        // Taken before the click, as both the logged number and the page centred at the end are
        // compared with it.
        const int index = card->transform().GetSiblingIndex();
        card->transform().Find(c.button)->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        EXPECT_EQ(manager->currentGUIId(), ConstGUI::customizerStore) << "the popup waits a frame";
        world.StepFrames(3);
        EXPECT_TRUE(log.Contains("SetButtonOnClick " + std::to_string(index)));
        EXPECT_EQ(Top(), std::make_pair(ConstGUI::sets, c.page));
        ASSERT_NE(TopPage(), nullptr);
        // The popup learns of its set only through these extras. The fallbacks, None and an empty
        // list, differ from what any of these cards holds, so an extra that was not passed fails
        // the comparison.
        EXPECT_EQ(TopPage()->GetObjectExtra<Set>("setType", Set::None), c.set);
        EXPECT_EQ(TopPage()->GetObjectExtra<ZK::Store::TovoInventory::PartList>("products", {}), card->Products());
        world.StepFrames(60);  // the glide to the card settles
        EXPECT_EQ(Sets()->horizontal()->currentPage(), index) << "the card was centred";
        EXPECT_NE(Wearing().find(card->partsIds().front()), std::string::npos) << "the tried-on set stays under the popup";

        // A card tapped while the popup is over the store does nothing.
        CardOf(Set::Disco)->SetButtonOnClick();
        world.StepFrames(3);
        EXPECT_EQ(Top(), std::make_pair(ConstGUI::sets, c.page));
        // The popup must be closed completely before the next round, since a card does not react
        // while it is open.
        manager->BackUI();
        world.StepFrames(30);
    }
}

TEST_F(GUISetCustomScreen, LosingFocusWithTheStoreOnTopPutsTheSavedOutfitBackAfterAFixedStep) {
    OpenStore(Page::setsCustom);
    SettleOn(Set::Ninja);
    // Called directly, so the page loses focus while the store is still the screen on top. The
    // outfit comes back only after a fixed step, hence the frames before the check.
    Sets()->LostFocus();
    world.StepFrames(3);
    EXPECT_EQ(Wearing(), "H000C000L000B000");
}

// The game's inventory without any outfit-set parts: no runner has a set.
class GUISetCustomWithoutSets : public GUISetCustomPage {
protected:
    GUISetCustomWithoutSets() {
        engine::Json inventory = InventoryTemplate(data.path() / kInventory);
        ForEachPartList(inventory, [](engine::Json& parts) {
            // The parts to keep are gathered in a new array that then replaces the list, so
            // nothing is removed from the list while it is being walked.
            engine::Json kept = engine::Json::array();
            for (const engine::Json& part : parts) {
                if (!part.contains("set")) kept.push_back(part);
            }
            parts = kept;
        });
        // Written over the same path before StartScreens; once the screens had started, the sets
        // would already be loaded.
        data.Write(kInventory, inventory.dump());
        StartScreens();
    }
};

TEST_F(GUISetCustomWithoutSets, ARunnerWithoutSetsShowsAnEmptyListThroughStartShowAndHide) {
    OpenStore(Page::setsCustom);
    ASSERT_NE(Sets(), nullptr);
    EXPECT_TRUE(Sets()->buttonsInstances().empty());
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Wearing(), "H000C000L000B000");
    // Hiding normally restores the kinds of the first card's parts. Here there is no first card,
    // so leaving and coming back must cope with an empty list and keep the default outfit.
    Tab("Hats");
    Tab("Sets");
    EXPECT_TRUE(Sets()->buttonsInstances().empty());
    EXPECT_EQ(Wearing(), "H000C000L000B000");
}

}  // namespace
