/*
 * Dresses a runner part by part and checks when a full costume set takes effect and what goes away
 * when it is broken. The fixture prepares the data files, starts the world and stores a saved
 * outfit that is one part short of the Ninja set. Tests then change parts through the
 * customization component and inspect the set controller, the objects in the runner's tree and the
 * animator. Some effects are checked straight after the change, others after a step. Tests that
 * rewrite the Ninja template do so before they make the runner.
 */
#include "character/sets/set_customization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/effects/effect.h"
#include "character/support/sets_world.h"
#include "engine/animation/animator.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "support/log_capture.h"

namespace {

// An effect of a set that notes its Destroy and whether the set's instance was still there.
class NotingEffect : public ZK::Effect {
    // The name given here is the type string by which a JSON template can ask for this component.
    ENGINE_COMPONENT_NAMED(NotingEffect, "test.NotingEffect")
public:
    // The reference tests false once its object is destroyed, which is how the order of
    // destruction is told. `journal` must have been set before this runs.
    void Destroy() override { journal->push_back(set ? "Destroy while the set exists" : "Destroy after the set"); }
    // Not owned. It points to a vector in the test, which has to live until the effect is
    // destroyed.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<ZK::SetController> set;
};

// The game's runner and Ninja set; Disco parts that can be worn (copies of the default parts)
// but no Disco template; a store screen 4 for the screen manager.
class SetCustomizationTest : public test::SetsWorld {
protected:
    SetCustomizationTest() {
        // The type must be registered before a template that names it is loaded.
        engine::RegisterComponent<NotingEffect>();
        // Copies the default head, chest, legs and boots under the number 021, so each Disco part
        // can be loaded.
        for (const auto& [folder, from, to] : {std::tuple{"Head", "H000", "H021"}, {"Chest", "C000", "C021"},
                                               {"Legs", "L000", "L021"}, {"Boots", "B000", "B021"}}) {
            const std::filesystem::path dir = data.path() / "Customization" / folder;
            // Without the overwrite option, copy_file reports an error when the target already
            // exists.
            std::filesystem::copy_file(dir / (std::string(from) + ".json"), dir / (std::string(to) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // Only the template is removed, so the set can be complete while nothing can be
        // instantiated for it. A file that is already absent is no error here.
        std::filesystem::remove(data.path() / "Customization" / "Sets" / "Disco.json");
        data.Write("Screens/Store.json", R"({"name": "Store", "components": [{"type": "UI.GUIBase"}]})");
        // Links screen id 4 to the store template, so that the screen manager can open it.
        data.Write("DAO/UIDataBase.json", R"({"m_data": [{"id": 4, "m_ui": "Screens/Store"}]})");
        data.Write("Managers/GUIManager.json", R"({"name": "GUI Manager", "components": [{"type": "Canvas"},
            {"type": "UI.GUIManager", "fields": {"m_content": {"ref": "Content"}, "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
        // Starting comes after the files are in place, so the world begins with the changed data.
        Start();
        // Head, chest and legs are from set 019 and the boots from 021. Changing just the boots to
        // B019 completes the Ninja set, and B021 breaks it again.
        FilePlayerPrefs::SetString("RuvCustomization", "H019C019L019B021");
    }

    ZK::SetCustomization& Sets(const ZorvikCharacter& runner) const { return *runner.setCustomization(); }
    // The objects of that name in the runner's tree (where sets and items hang).
    static int Count(const engine::Transform& root, std::string_view name) {
        int count = root.gameObject().name() == name ? 1 : 0;
        for (const engine::Transform* child : root.children()) count += Count(*child, name);
        return count;
    }
    // Searches the runner stored by MakeSetRunner, which therefore has to be called first.
    int Count(std::string_view name) const { return Count(m_runner->transform(), name); }
    ZorvikCharacter* MakeSetRunner() {
        m_runner = MakeRunner();
        return m_runner;
    }
    ZorvikCharacter* m_runner = nullptr;
    // Tests compare the returned pointer by identity to tell which controller is in use.
    const engine::AnimatorController* Controller(const ZorvikCharacter& runner) const {
        return runner.armature()->animator()->runtimeAnimatorController();
    }
};

TEST_F(SetCustomizationTest, TheLastNinjaPartAppliesTheSetOnceAndAnotherPartRemovesIt) {
    ZorvikCharacter* runner = MakeSetRunner();
    EXPECT_EQ(Sets(*runner).currentSetType(), CharacterCustomizationSet::None) << "Disco boots with Ninja parts";
    EXPECT_EQ(Sets(*runner).currentSetObj(), nullptr);

    runner->customization()->ChangePart("B019");
    world.Step();
    EXPECT_EQ(Sets(*runner).currentSetType(), CharacterCustomizationSet::Ninja);
    ASSERT_NE(Sets(*runner).currentSetObj(), nullptr);
    EXPECT_EQ(Count("Ninja(Clone)"), 1);
    EXPECT_EQ(Count("NinjaKatanaModel"), 1) << "the item";
    EXPECT_EQ(Count("NinjaShurikenModel"), 0) << "no menu item in a run";
    EXPECT_TRUE(Sets(*runner).currentSetObj()->hideJetPack());

    // All four parts are given again although they are already worn. The counts must stay at 1, or
    // each repeat would add another set.
    runner->customization()->ChangeByCustomizationString("H019C019L019B019");
    world.Step();
    EXPECT_EQ(Count("Ninja(Clone)"), 1) << "wearing the set again applies nothing new";
    EXPECT_EQ(Count("NinjaKatanaModel"), 1);

    runner->customization()->ChangePart("B021");
    EXPECT_EQ(Sets(*runner).currentSetType(), CharacterCustomizationSet::None);
    // The set's instance is gone without a step, while its item is checked only after one.
    EXPECT_EQ(Count("Ninja(Clone)"), 0) << "destroyed at once";
    world.Step();
    EXPECT_EQ(Count("NinjaKatanaModel"), 0);
}

TEST_F(SetCustomizationTest, MenuItemsAppearOnlyOnMenuScreens) {
    engine::GameObject* made = world.Instantiate(*world.resources().LoadTemplate("Managers/GUIManager"));
    // The store is opened before the set is put on, so the screen is already showing when the
    // items are chosen.
    made->GetComponent<UI::GUIManager>()->ShowPopup(UI::ConstGUI::customizerStore);
    world.Step();
    ZorvikCharacter* runner = MakeSetRunner();
    runner->customization()->ChangePart("B019");
    world.Step();
    EXPECT_EQ(Count("NinjaKatanaModel"), 1);
    EXPECT_EQ(Count("NinjaShurikenModel"), 1);
}

TEST_F(SetCustomizationTest, TheSetsAnimatorIsUsedWhileItIsWornAndTheDefaultComesBack) {
    // The template is replaced before the runner exists, and this version names an animator of its
    // own.
    data.Write("Customization/Sets/Ninja.json", R"({"name": "Ninja", "components": [{"type": "SetController",
        "fields": {"setType": 4, "animator": {"asset": "Animators/Monkey"}}}]})");
    ZorvikCharacter* runner = MakeSetRunner();
    // The controller is noted before the change, so the last check can demand the very same one
    // and not just an equal one.
    const engine::AnimatorController* own = Controller(*runner);
    runner->customization()->ChangePart("B019");
    // No step comes in between: the swap belongs to the change of part itself, in both directions.
    EXPECT_EQ(Controller(*runner), world.resources().Load<engine::AnimatorController>("Animators/Monkey"));
    runner->customization()->ChangePart("B021");
    EXPECT_EQ(Controller(*runner), own);
}

TEST_F(SetCustomizationTest, TheSetsEffectsAreDestroyedBeforeItsInstance) {
    // The effect lives on a child of the set's own template. Destroying the instance would take
    // the effect along, so its Destroy has to be called earlier.
    data.Write("Customization/Sets/Ninja.json", R"({"name": "Ninja", "components": [{"type": "SetController",
        "fields": {"setType": 4, "effects": [{"id": "smoke", "effect": {"ref": "Smoke"}}]}}],
        "children": [{"name": "Smoke", "components": [{"type": "test.NotingEffect"}]}]})");
    ZorvikCharacter* runner = MakeSetRunner();
    runner->customization()->ChangePart("B019");
    ZK::SetController* set = Sets(*runner).currentSetObj();
    ASSERT_NE(set, nullptr);
    // An assertion, because the next lines index the list.
    ASSERT_EQ(set->effects().size(), 1u);
    std::vector<std::string> journal;
    auto* effect = dynamic_cast<NotingEffect*>(set->effects()[0].effect.Get());
    ASSERT_NE(effect, nullptr);
    effect->journal = &journal;
    effect->set = set;
    runner->customization()->ChangePart("B021");
    // Comparing the whole list also proves that Destroy ran exactly once.
    EXPECT_EQ(journal, std::vector<std::string>{"Destroy while the set exists"});
    EXPECT_EQ(Sets(*runner).currentSetObj(), nullptr);
}

TEST_F(SetCustomizationTest, ASetWithoutATemplateIsWornWithoutExtras) {
    ZorvikCharacter* runner = MakeSetRunner();
    // The capture begins after the runner is made, so the message must come from the change below.
    const test::LogCapture log;
    runner->customization()->ChangeByCustomizationString("H021C021L021B021");
    // The type follows from the parts worn, so it is set even though there is no instance to go
    // with it.
    EXPECT_EQ(Sets(*runner).currentSetType(), CharacterCustomizationSet::Disco);
    EXPECT_EQ(Sets(*runner).currentSetObj(), nullptr);
    EXPECT_TRUE(log.Contains("no set template at \"Customization/Sets/Disco\""));
    // Changing on from here starts with a null set object, which must not keep the next set from
    // being created.
    runner->customization()->ChangeByCustomizationString("H019C019L019B019");
    EXPECT_EQ(Sets(*runner).currentSetType(), CharacterCustomizationSet::Ninja) << "from no template to a set";
    EXPECT_NE(Sets(*runner).currentSetObj(), nullptr);
}

}  // namespace
