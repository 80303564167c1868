// The loading screen: the scene load and the screen it opens before or after it, its extras,
// the running silhouettes on their own rigs, the time scale and the loading flag.
#include "screens/loading/gui_loading_ingame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/layers.h"
#include "engine/rendering/mesh_renderer.h"
#include "gui/screens/const_gui.h"
#include "run/kinematics/monkey_controller.h"
#include "run/runner/zorvik_character.h"
#include "screens/support/screens_world.h"

namespace {

using ZK::UI::GUILoadingIngame;

// Starts loading screens with chosen extras and follows them through the world. Loading screens
// destroy themselves during a test, so Loading() looks the object up afresh on each call and gives
// null once it is gone.
class GUILoadingIngameTest : public test::ScreensWorld {
protected:
    void Open(const UI::ExtraPairs& extras) {
        manager->ShowGUIIndependent(UI::ConstGUI::loadingIngame, nullptr, UI::MakeExtras(extras));
    }
    GUILoadingIngame* Loading() const { return world.FindObjectOfType<GUILoadingIngame>(); }
    // Every renderer below the rig's pivot, none without the flat material.
    static bool AllFlat(const engine::GameObject& rig) {
        std::vector<engine::MeshRenderer*> renderers;
        rig.GetComponentsInChildren(renderers, true);
        for (const engine::MeshRenderer* const renderer : renderers) {
            // An empty list fails the rig, and it also guards the next loop: the first renderer
            // passes here before its first slot is used as the reference.
            if (renderer->sharedMaterials.empty()) return false;
            for (const auto& slot : renderer->sharedMaterials) {
                // Each slot is compared with the first slot of the first renderer, by identity. A
                // rig passes only when one shared material fills every slot.
                if (!slot || slot.Get() != renderers.front()->sharedMaterials.front().Get()) return false;
            }
        }
        // A rig without renderers fails, so a model that was never built can't count as flat.
        return !renderers.empty();
    }
};

TEST_F(GUILoadingIngameTest, WithoutExtrasHomeLoadsAndTheMainMenuOpensAfterwards) {
    Open({});
    // The flag is up as soon as the screen is asked for, before a single frame has run.
    EXPECT_TRUE(GUILoadingIngame::LoadingActive());
    Steps(1);
    ASSERT_NE(Loading(), nullptr);
    EXPECT_EQ(Loading()->sceneName(), "Home");
    // No screen was asked for, so the id stays at -1, and the main menu that opens later is the
    // fallback for that value.
    EXPECT_EQ(Loading()->guiId(), -1);
    EXPECT_NE(Top(), UI::ConstGUI::mainMenu);
    ASSERT_TRUE(StepUntil([this] { return Top() == UI::ConstGUI::mainMenu; }, 120));
    EXPECT_EQ(world.activeScene().name(), "Home");
    // The loading screen outlasts the opening of the menu, so its end is awaited separately, and
    // the flag is read a frame after that.
    ASSERT_TRUE(StepUntil([this] { return Loading() == nullptr; }, 120));
    Steps(1);
    EXPECT_FALSE(GUILoadingIngame::LoadingActive());
}

// One row of the order test: the name becomes the test's suffix, and gui is the screen to open.
struct OrderCase {
    const char* name;
    bool replaceBefore;
    int gui;
};

class LoadingOrder : public GUILoadingIngameTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LoadingOrder, TheNextScreenOpensBeforeOrAfterTheLoadAsAsked) {
    const OrderCase& c = GetParam();
    Open({"sceneName", std::string("Plain"), "gui", c.gui, "isReplaceBeforeChangeScene", c.replaceBefore});
    // The screen on top when the next one first shows, and whether the scene had loaded then.
    bool loadedAtOpen = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Top() != c.gui) return false;
            // Sampled in the very frame in which the next screen is first seen on top. Asking
            // after the wait would be too late, since the scene loads in both cases.
            loadedAtOpen = world.GetSceneByName("Plain") != nullptr;
            return true;
        },
        120));
    // Opening after the load means the scene is already there, so the two flags are opposites.
    EXPECT_EQ(loadedAtOpen, !c.replaceBefore);
    // When the screen opens first the scene is still to come. In the other case this wait ends at
    // once.
    ASSERT_TRUE(StepUntil([this] { return world.GetSceneByName("Plain") != nullptr; }, 120));
    // The loading screen leaves nothing of itself on the stack, whichever order was asked for.
    EXPECT_EQ(manager->guiStack(), std::vector<int>{c.gui});
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingOrder,
                         ::testing::Values(OrderCase{"InRunAfterTheLoad", false, UI::ConstGUI::ingameEndless},
                                           OrderCase{"MissionsMapBeforeTheLoad", true, UI::ConstGUI::levelsMenu}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUILoadingIngameTest, TheDataNewGuiDictionaryBecomesTheNextScreensExtrasUnchanged) {
    const UI::Extras next = UI::MakeExtras(UI::ExtraPairs{"id_set_text", std::string("some_lbl")});
    Open({"sceneName", std::string("Plain"), "gui", UI::ConstGUI::changeOrientation, "dataNewGui", next});
    ASSERT_TRUE(StepUntil([this] { return Top() == UI::ConstGUI::changeOrientation; }, 120));
    // Compares the extras object the next screen holds with the one passed in, which has to arrive
    // without being wrapped or merged with the loading screen's own extras.
    EXPECT_EQ(manager->currentGUI()->datasExtra(), next);
}

TEST_F(GUILoadingIngameTest, ExtrasOfAnotherTypeLeaveTheDefaults) {
    // Each value has a plausible but wrong type: a number for the name, text for the id and an int
    // for the bool. None is converted, so "21" doesn't become screen 21 and 1 doesn't become true.
    Open({"sceneName", 7, "gui", std::string("21"), "isReplaceBeforeChangeScene", 1});
    Steps(1);
    ASSERT_NE(Loading(), nullptr);
    EXPECT_EQ(Loading()->sceneName(), "Home");
    EXPECT_EQ(Loading()->guiId(), -1);
    EXPECT_FALSE(Loading()->replaceBeforeChangeScene());
}

TEST_F(GUILoadingIngameTest, TheTimeScaleIsOneWhileItShows) {
    // A scale left at 0, as by a paused run, would freeze anything that waits on game time. It is
    // back at 1 right after opening, with no frame in between.
    engine::Time::SetTimeScale(0.0f);
    Open({"sceneName", std::string("Plain"), "gui", UI::ConstGUI::ingameEndless});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GUILoadingIngameTest, ASecondFocusLogsAndLoadsNothingMore) {
    int loads = 0;
    // Counts only loads of the asked-for scene, so other scenes that load along the way don't
    // matter.
    world.AddSceneLoadedHandler([&loads](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() == "Plain") ++loads;
    });
    Open({"sceneName", std::string("Plain"), "gui", UI::ConstGUI::ingameEndless});
    // Input becoming active shows that the screen has had its first focus. The log is checked
    // before the second one, so the error can only come from the explicit call.
    ASSERT_TRUE(StepUntil([this] { return Loading() && Loading()->inputActive(); }, 60));
    ASSERT_FALSE(log.Contains("ERROR: LoadGame called multiple times!"));
    Loading()->Focus();
    EXPECT_TRUE(log.Contains("ERROR: LoadGame called multiple times!"));
    ASSERT_TRUE(StepUntil([this] { return Top() == UI::ConstGUI::ingameEndless; }, 120));
    // Runs on for a while after the next screen opens, so that a late second load would still be
    // counted.
    Steps(60);
    EXPECT_EQ(loads, 1);
}

TEST_F(GUILoadingIngameTest, WithoutATemplateRegistryOnlyTheMonkeyRunsAndTheCharacterIsLoggedAsLeftOut) {
    Open({"sceneName", std::string("Plain"), "gui", UI::ConstGUI::ingameEndless});
    ASSERT_NE(Loading(), nullptr);
    EXPECT_TRUE(log.Contains("no PrefabManager in the scene"));
    engine::GameObject* const characterRig = Loading()->characterRig();
    ASSERT_NE(characterRig, nullptr);
    // The character's rig is built even with nothing to put in it: its pivot exists and is empty.
    EXPECT_EQ(characterRig->transform().Find("Pivot")->childCount(), 0);
    engine::GameObject* const monkeyRig = Loading()->monkeyRig();
    ASSERT_NE(monkeyRig, nullptr);
    EXPECT_EQ(monkeyRig->transform().position(), GUILoadingIngame::kMonkeyRigPosition);
    const auto* const monkey = monkeyRig->GetComponentInChildren<MonkeyController>(true);
    ASSERT_NE(monkey, nullptr);
    EXPECT_TRUE(monkey->animator()->GetBool(MonkeyController::kIsRun));
    EXPECT_EQ(monkey->gameObject().layer(), engine::Layers::NameToLayer("UI3D"));
    EXPECT_TRUE(AllFlat(*monkeyRig));
    // It runs on the spot far above any street while the screen shows: nothing pulls it off its pivot.
    int shown = 0;
    // The rig is compared as well as the screen, so the loop ends if either goes away and the
    // monkey is not read after its rig is gone.
    for (; shown < 120 && Loading() && Loading()->monkeyRig() == monkeyRig; ++shown) {
        EXPECT_EQ(monkey->transform().localPosition(), engine::Vec3::zero) << "frame " << shown;
        Steps(1);
    }
    // Without this a screen that vanished at once would pass, as the loop would have checked
    // nothing.
    EXPECT_GE(shown, 3) << "steps while the screen showed";
}

TEST_F(GUILoadingIngameTest, TheSelectedCharacterRunsFlatOnItsRigAboveTheScene) {
    // This scene supplies what the previous test lacks. It is given two frames before the loading
    // screen opens, because the character is already expected on its rig right after opening.
    world.LoadScene("WithRegistry");
    Steps(2);
    Open({"sceneName", std::string("Plain"), "gui", UI::ConstGUI::ingameEndless});
    ASSERT_NE(Loading(), nullptr);
    engine::GameObject* const rig = Loading()->characterRig();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->transform().position(), GUILoadingIngame::kCharacterRigPosition);
    const engine::Transform* const pivot = rig->transform().Find("Pivot");
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->localPosition(), GUILoadingIngame::kCharacterPivotPosition);
    const auto* const runner = rig->GetComponentInChildren<ZorvikCharacter>(true);
    ASSERT_NE(runner, nullptr);
    // The character is there for show: its own component is switched off while its animator still
    // plays the running state.
    EXPECT_FALSE(runner->enabled());
    EXPECT_EQ(runner->gameObject().layer(), engine::Layers::NameToLayer("UI3D"));
    EXPECT_TRUE(AllFlat(*rig));
    Steps(1);
    const engine::Animator* const animator = runner->armature()->animator();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("LoadingRunning"));
    // The rigs outlive the scene change and go with the loading screen.
    ASSERT_TRUE(StepUntil([this] { return Loading() == nullptr; }, 240));
    // One more frame lets the destruction finish, so that the search finds no leftover character.
    Steps(1);
    EXPECT_EQ(world.FindObjectOfType<ZorvikCharacter>(), nullptr);
}

TEST_F(GUILoadingIngameTest, DisablingDestroysBothRigsAndEnablingBuildsThemAnew) {
    Open({"sceneName", std::string("Plain"), "gui", UI::ConstGUI::ingameEndless});
    GUILoadingIngame* const loading = Loading();
    ASSERT_NE(loading, nullptr);
    // The reference reads as null once its object is destroyed, which a raw pointer could not
    // tell.
    const engine::Ref<engine::GameObject> first = loading->characterRig();
    loading->gameObject().SetActive(false);
    Steps(1);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(loading->monkeyRig(), nullptr);
    loading->gameObject().SetActive(true);
    // No frame runs between enabling and this check, so the rigs are built within the enabling
    // itself.
    EXPECT_NE(loading->characterRig(), nullptr);
    EXPECT_NE(loading->monkeyRig(), nullptr);
}

}  // namespace
