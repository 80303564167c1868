/*
 * Buys and selects the four parts of a set through the store's pages, then checks that a runner
 * made afterwards wears them. The outfit travels as one settings string: the store's preview saves
 * it, and the set manager's runner must report the same string, the same set type and the set's
 * item on the right bone. The fixture's helpers click the real buttons, so a case also exercises
 * the pages' scrolling and cards. Each case must save its outfit before it asks the manager for a
 * runner.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/armature/character_armature.h"
#include "character/sets/set_customization.h"
#include "character/sets/set_manager.h"
#include "engine/animation/animator.h"
#include "economy/products/tovo_character_product.h"
#include "engine/ui/widgets/button.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "store_screens/custom/gui_character_selection.h"
#include "store_screens/custom/button_store_custom_sprite.h"
#include "store_screens/custom/store_custom_fixture.h"
#include "store_screens/custom/store_custom_list.h"

namespace {

using Page = UI::ConstGUI::CustomizerStore;

// The player's road for an outfit: the store's part pages save the owned parts the player
// selects; the next run's runner, made by the set manager, wears them.
class StoreOutfitToRun : public test::StoreCustomTest {
protected:
    StoreOutfitToRun() { StartScreens(); }

    // Clicks the part's own select button and then runs three frames before returning. A missing
    // button ends only this helper, because ASSERT_NE returns from the function it stands in.
    void Select(const int page, const std::string& id) {
        OpenStore(page);
        ZK::UI::ButtonStoreCustomSprite* const button = ButtonOf(page, id);
        ASSERT_NE(button, nullptr) << id;
        button->transform().Find("SelectButton")->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        world.StepFrames(3);
    }
    // The runner bought and chosen on the store's runner page, as the player does.
    void Choose(const CharacterType runner) {
        // The stock is written directly rather than through a purchase, and before the page opens.
        inventory->GetCharacterProduct(runner)->SetStock(1.0f);
        OpenStore(Page::characterSelection);
        auto* const page = dynamic_cast<ZK::UI::GUICharacterSelection*>(Store()->GetSubGUI(Page::characterSelection));
        ASSERT_NE(page, nullptr);
        const std::string id = "char" + std::string(CharacterTypeName(runner));
        // The card is found by id, "char" plus the runner's type name, and its screen is brought
        // into view before the click.
        page->horizontal()->ForceGoToScreen(ZK::UI::StoreCustomList::IndexOfId(page->horizontal(), id));
        world.StepFrames(3);
        // The list can hold empty references, so each card is tested before its id is read.
        for (const engine::Ref<ZK::UI::ButtonStoreCustomSprite>& card : page->buttonsInstances()) {
            if (!card || card->id() != id) continue;
            card->transform().Find("SelectButton")->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        }
        world.StepFrames(3);
        ASSERT_EQ(inventory->selectedCharacter(), runner);
    }
    // Looks at direct children only and returns null when none matches. An item hung deeper in the
    // skeleton, or under another bone, is therefore not found, which is what the bone checks below
    // rely on.
    static const engine::Transform* ChildNamed(const engine::Transform& parent, const std::string& name) {
        for (const engine::Transform* const child : parent.children()) {
            if (child->gameObject().name() == name) return child;
        }
        return nullptr;
    }
};

TEST_F(StoreOutfitToRun, TheSetPartsSelectedInTheStoreAreWornWithTheirSetInTheNextRun) {
    using Bone = engine::HumanBodyBones;
    const struct {
        CharacterType runner;
        CharacterCustomizationSet set;
        const char* number;
        const char* item;  // the set's item, hung under `itemBone`
        Bone itemBone;
        const char* merged;  // a bone the part merges into the head's skeleton, or null
    } cases[] = {
        {CharacterType::Ruv, CharacterCustomizationSet::Disco, "021", "DiscoBall(Clone)", Bone::RightUpperArm, "AfroTail"},
        {CharacterType::Ruv, CharacterCustomizationSet::Pelmin, "020", "PelminFish(Clone)", Bone::RightUpperArm, nullptr},
        // A set only the girls wear.
        {CharacterType::Verir, CharacterCustomizationSet::Bruja, "022", "BrujaBroom(Clone)", Bone::Chest, nullptr},
    };
    ZK::SetManager* manager = nullptr;  // made once the first outfit is saved, then kept as in the game
    for (const auto& c : cases) {
        const std::string name(CharacterCustomizationSetName(c.set));
        SCOPED_TRACE(name);
        const std::string number(c.number);
        // The parts are joined in the order hat, shirt, pants, boots. For number "021" the string
        // is "H021C021L021B021", and the comparisons below need exactly this order.
        const std::string outfit = "H" + number + "C" + number + "L" + number + "B" + number;
        Choose(c.runner);
        // A failed ASSERT inside Choose returns only from Choose, so the loop has to stop the test
        // itself.
        ASSERT_FALSE(HasFatalFailure());
        // The parts are bought before any page is opened to select them.
        Buy({"H" + number, "C" + number, "L" + number, "B" + number});
        Select(Page::hatCustom, "H" + number);
        Select(Page::shirtCustom, "C" + number);
        Select(Page::pantCustom, "L" + number);
        Select(Page::bootsCustom, "B" + number);
        ASSERT_NE(Preview(), nullptr);
        EXPECT_EQ(Preview()->customization()->savedPlayerCustomizationSettings(), outfit);
        EXPECT_FALSE(log.Contains("no set template")) << "the store shows the set with its template";

        if (!manager) {
            manager = world.CreateGameObject("SetManager")->AddComponent<ZK::SetManager>();
            world.Step();
        }
        // The manager outlives the cases, so from the second case on this also checks that an
        // existing manager picks up a newly saved outfit.
        ZorvikCharacter* const runner = manager->GetCurrentCharacter();
        ASSERT_NE(runner, nullptr);
        world.Step();
        EXPECT_EQ(runner->customization()->currentPlayerCustomizationSettings(), outfit);
        EXPECT_EQ(runner->setCustomization()->currentSetType(), c.set);
        engine::Animator& rig = *runner->armature()->animator();
        // Rows with a null bone name skip this check. For the others the merged bone must hang
        // directly under the head.
        if (c.merged) {
            EXPECT_NE(ChildNamed(*rig.GetBoneTransform(Bone::Head), c.merged), nullptr);
        }
        EXPECT_NE(ChildNamed(*rig.GetBoneTransform(c.itemBone), c.item), nullptr);
        // A line fails the case only if it reports a missing resource and also names this set, its
        // number or the customization materials. Other missing resources are tolerated. The loop
        // does not clear the log, so lines from earlier cases are searched again.
        for (const auto& line : log.lines()) {
            for (const std::string& piece : {number, name, std::string("Materials/Customization/")}) {
                EXPECT_FALSE(line.text.find("Resource not found") != std::string::npos && line.text.find(piece) != std::string::npos)
                    << line.text;
            }
        }
        // The runner goes at once while the manager stays, so the next case does not start with
        // this one still in the world.
        world.DestroyImmediate(&runner->gameObject());
    }
}

}  // namespace
