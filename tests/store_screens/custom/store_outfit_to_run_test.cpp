#include <gtest/gtest.h>

#include <string>

#include "character/armature/character_armature.h"
#include "character/sets/set_customization.h"
#include "character/sets/set_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/widgets/button.h"
#include "store_screens/custom/button_store_custom_sprite.h"
#include "store_screens/custom/store_custom_fixture.h"

namespace {

using Page = UI::ConstGUI::CustomizerStore;

// The player's road for an outfit: the store's part pages save the owned parts the player
// selects; the next run's runner, made by the set manager, wears them.
class StoreOutfitToRun : public test::StoreCustomTest {
protected:
    StoreOutfitToRun() { StartScreens(); }

    void Select(const int page, const std::string& id) {
        OpenStore(page);
        ZK::UI::ButtonStoreCustomSprite* const button = ButtonOf(page, id);
        ASSERT_NE(button, nullptr) << id;
        button->transform().Find("SelectButton")->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        world.StepFrames(3);
    }
    static const engine::Transform* ChildNamed(const engine::Transform& parent, const std::string& name) {
        for (const engine::Transform* const child : parent.children()) {
            if (child->gameObject().name() == name) return child;
        }
        return nullptr;
    }
};

TEST_F(StoreOutfitToRun, TheDiscoPartsSelectedInTheStoreAreWornWithTheirSetInTheNextRun) {
    Buy({"H021", "C021", "L021", "B021"});
    Select(Page::hatCustom, "H021");
    Select(Page::shirtCustom, "C021");
    Select(Page::pantCustom, "L021");
    Select(Page::bootsCustom, "B021");
    EXPECT_EQ(Saved(), "H021C021L021B021");
    EXPECT_FALSE(log.Contains("no set template")) << "the store shows the Disco set with its template";

    auto* const manager = world.CreateGameObject("SetManager")->AddComponent<ZK::SetManager>();
    world.Step();
    ZorvikCharacter* const runner = manager->GetCurrentCharacter();
    ASSERT_NE(runner, nullptr);
    world.Step();
    EXPECT_EQ(runner->customization()->currentPlayerCustomizationSettings(), "H021C021L021B021");
    EXPECT_EQ(runner->setCustomization()->currentSetType(), CharacterCustomizationSet::Disco);
    engine::Animator& rig = *runner->armature()->animator();
    EXPECT_NE(ChildNamed(*rig.GetBoneTransform(engine::HumanBodyBones::Head), "AfroTail"), nullptr);
    EXPECT_NE(ChildNamed(*rig.GetBoneTransform(engine::HumanBodyBones::RightUpperArm), "DiscoBall(Clone)"), nullptr);
    for (const auto& line : log.lines()) {
        for (const char* piece : {"021", "Disco", "Materials/Customization/"}) {
            EXPECT_FALSE(line.text.find("Resource not found") != std::string::npos && line.text.find(piece) != std::string::npos)
                << line.text;
        }
    }
}

}  // namespace
