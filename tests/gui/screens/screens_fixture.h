/*
 * Provides a world with a screen manager and a set of small test screens whose hooks write to a
 * journal. WriteData generates the clips, the animator, the screens and the database as JSON, and
 * the manager then opens them by id. Screens find the journal through a global pointer that the
 * fixture sets and clears. A test usually builds a stack, acts, steps frames and compares the
 * journal with the expected order of hooks.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/register_animation_types.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/scripted_input.h"
#include "engine/resources/resources.h"
#include "engine/ui/register_ui_types.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/register_types.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/gui_transition_animation.h"
#include "gui/screens/gui_transition_animator.h"
#include "gui/screens/gui_transition_default.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace screentest {

using Journal = std::vector<std::string>;
// Screens are created from templates by type name, so a test can't hand them its journal and they
// reach it here. While it is null, hooks note nothing.
inline Journal* g_journal = nullptr;

// A screen that notes its hooks as "<label>.<Hook>" in the test's journal.
class RecordingScreen : public UI::GUIBase {
    ENGINE_COMPONENT_NAMED(RecordingScreen, "Test.RecordingScreen")
public:
    static void Describe(engine::TypeBuilder<RecordingScreen>& type) {
        // Lets a template fill in the label, which is how several screens of one type stay apart
        // in the journal.
        type.Base<UI::GUIBase>().Field("label", &RecordingScreen::label);
    }
    std::string label;

    // The base version is not called, so cancelling such a screen is noted but does not close it.
    void OnCancel() override { Note("OnCancel"); }
    void LostFocus() override {
        // The note comes before the base call, so anything the base triggers appears after it in
        // the journal.
        Note("LostFocus");
        GUIBase::LostFocus();
    }
    void Focus() override {
        Note("Focus");
        GUIBase::Focus();
    }
    // This hook and the three after it only take notes and leave out the base behaviour.
    void TransitionStart() override { Note("TransitionStart"); }
    void TransitionFinish() override { Note("TransitionFinish"); }
    void CloseGUI() override { Note("CloseGUI"); }
    void OpenGUI() override { Note("OpenGUI"); }

private:
    void Note(const char* hook) const {
        // Screen "S1" gaining focus gives the entry "S1.Focus".
        if (g_journal) g_journal->push_back(label + "." + hook);
    }
};

// The page that closes the processing alert.
class ClosingPage : public RecordingScreen {
    ENGINE_COMPONENT_NAMED(ClosingPage, "Test.ClosingPage")
public:
    static void Describe(engine::TypeBuilder<ClosingPage>& type) {
        // Registers Close under its name next to the inherited fields, so the page can still take
        // its label from the template.
        type.Base<RecordingScreen>().Method("Close", &ClosingPage::Close);
    }
    // Only counts the calls; the page itself stays open.
    void Close() { ++closes; }
    int closes = 0;
};

// Screen ids of the test database.
inline constexpr int kInstant1 = 1;  // ids 1..5: instant screens "S1".."S5"
inline constexpr int kClip = 6;         // real-time clips of 0.5 s
inline constexpr int kClipGameTime = 7; // game-time clips of 0.5 s
inline constexpr int kAnimator = 8;
inline constexpr int kContainer = 9;     // four instant pages "P0".."P3"
inline constexpr int kClipContainer = 10; // four pages "C0".."C3" with 0.5 s clips
inline constexpr int kMissing = 11;       // no record
// Only the last page is a ClosingPage, the others are plain recording screens.
inline constexpr int kGeneric = 32;       // nine pages, page 8 "PopupProcessingPurchase"

// A headless world with a screen manager ("GUI Manager" with its "Content" node) over a data
// folder holding the test screens, their clips and animator, and the screen database.
class ScreensTest : public ::testing::Test {
protected:
    // Order matters: the types must be known before a template naming them is loaded, and the
    // files must exist before the manager reads them.
    ScreensTest() {
        engine::ui::RegisterUiTypes();
        engine::RegisterAnimationTypes();
        RegisterGuiTypes();
        engine::RegisterComponent<RecordingScreen>();
        engine::RegisterComponent<ClosingPage>();
        WriteData();
        // Set before the manager exists, so no hook is missed.
        g_journal = &journal;
        engine::GameObject* source = world.resources().LoadTemplate("Managers/GUIManager");
        engine::GameObject* made = world.Instantiate(*source);
        // ContentNames looks the manager up by this name.
        made->SetName("GUI Manager");
        manager = made->GetComponent<UI::GUIManager>();
        world.Step();
    }
    // The journal is declared after the world and so is destroyed before it. Clearing the pointer
    // keeps hooks that run during the world's teardown from writing to a dead vector.
    ~ScreensTest() override { g_journal = nullptr; }

    // `extra` is pasted right behind the first component, so it has to begin with a comma, as the
    // text from ClipParts does. Without it, label "S1" gives one object named S1 with a single
    // recording component labelled S1.
    static std::string Screen(const std::string& label, const std::string& extra = "") {
        return R"({"name": ")" + label + R"(", "components": [{"type": "Test.RecordingScreen", "fields": {"label": ")" +
               label + R"("}})" + extra + "]}";
    }
    // `unscaled` is pasted in as a bare JSON word, "true" or "false". `self` is the reference to
    // the object that carries the Animation, which for a page inside a container is the page's
    // name.
    static std::string ClipParts(const std::string& unscaled, const std::string& self = "") {
        return R"(, {"type": "Animation", "fields": {"clips": [{"asset": "Clips/Open"}, {"asset": "Clips/Close"}],
                 "playAutomatically": false}},
                 {"type": "UI.GUITransitionAnimation", "fields": {"m_animation": {"ref": ")" + self +
               R"("}, "m_unscaledTime": )" + unscaled + "}}";
    }
    // Pages with clip transitions when `clipPages`.
    static std::string Container(const std::string& name, const std::vector<std::string>& pages, bool clipPages,
                                 const std::string& lastPageType = "") {
        std::string refs;
        std::string children;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string& page = pages[i];
            // The special type applies to the last page only, and only when one is given.
            const std::string type = (i + 1 == pages.size() && !lastPageType.empty()) ? lastPageType : "Test.RecordingScreen";
            // `refs` and `children` grow in step, with a comma before every entry except the
            // first.
            refs += std::string(i ? ", " : "") + R"({"ref": ")" + page + R"("})";
            children += std::string(i ? ", " : "") + R"({"name": ")" + page + R"(", "components": [{"type": ")" + type +
                        R"(", "fields": {"label": ")" + page + R"("}})" + (clipPages ? ClipParts("true", page) : "") + "]}";
        }
        // The Frame image comes before the pages, so page i is child i + 1. The page index follows
        // the order of m_subGuis, not the order of the children.
        return R"({"name": ")" + name +
               R"(", "components": [{"type": "UI.GUISubGUIBase", "fields": {"m_subGuis": [)" + refs +
               R"(]}}], "children": [{"name": "Frame", "components": [{"type": "Image"}]}, )" + children + "]}";
    }

    void WriteData() const {
        // The x scale climbs from 0 to 1 in 0.5 s, a slope of 1 / 0.5 = 2, and Close runs the same
        // way back. A finished opening therefore leaves the scale at 1.
        data.Write("Clips/Open.json", R"({"name": "Open", "length": 0.5, "curves": [{"property": "localScale.x",
            "curve": {"keys": [[0, 0, 2, 2], [0.5, 1, 2, 2]]}}]})");
        data.Write("Clips/Close.json", R"({"name": "Close", "length": 0.5, "curves": [{"property": "localScale.x",
            "curve": {"keys": [[0, 1, -2, -2], [0.5, 0, -2, -2]]}}]})");
        // Show can interrupt Hide, but no transition leads from Show to Hide, so a Hide starts
        // only from Waiting. Both return to Waiting once their 0.5 s have run.
        data.Write("Animators/Screen.json", R"({"parameters": [{"name": "Show", "type": "trigger"},
            {"name": "Hide", "type": "trigger"}],
          "layers": [{"name": "Base", "defaultState": "Waiting",
            "states": [{"name": "Waiting"}, {"name": "Show", "length": 0.5}, {"name": "Hide", "length": 0.5}],
            "transitions": [{"from": "Waiting", "to": "Show", "conditions": [{"parameter": "Show", "mode": "if"}]},
              {"from": "Waiting", "to": "Hide", "conditions": [{"parameter": "Hide", "mode": "if"}]},
              {"from": "Hide", "to": "Show", "conditions": [{"parameter": "Show", "mode": "if"}]},
              {"from": "Show", "to": "Waiting", "exitTime": 1}, {"from": "Hide", "to": "Waiting", "exitTime": 1}]}]})");
        std::string records;
        for (int id = 1; id <= 5; ++id) {
            data.Write("Screens/S" + std::to_string(id) + ".json", Screen("S" + std::to_string(id)));
        }
        // This screen and the next differ only in the time they follow: real time here, game time
        // there.
        data.Write("Screens/Clip.json", Screen("Clip", ClipParts("true")));
        data.Write("Screens/ClipGameTime.json", Screen("ClipGameTime", ClipParts("false")));
        data.Write("Screens/Animated.json",
                   Screen("Animated", R"(, {"type": "Animator", "fields": {"controller": {"asset": "Animators/Screen"},
                   "updateMode": 1}}, {"type": "UI.GUITransitionAnimator", "fields": {"m_animator": {"ref": ""}}})"));
        data.Write("Screens/Pages.json", Container("Pages", {"P0", "P1", "P2", "P3"}, false));
        data.Write("Screens/ClipPages.json", Container("ClipPages", {"C0", "C1", "C2", "C3"}, true));
        data.Write("Screens/GUI_PopupsGeneric.json",
                   Container("GUI_PopupsGeneric", {"G0", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "PopupProcessingPurchase"},
                             false, "Test.ClosingPage"));
        // The ids must agree with the constants above. Id 11 is left out on purpose, since
        // kMissing needs an id without a record.
        data.Write("DAO/UIDataBase.json", R"({"m_data": [
            {"id": 1, "m_ui": "Screens/S1"}, {"id": 2, "m_ui": "Screens/S2"}, {"id": 3, "m_ui": "Screens/S3"},
            {"id": 4, "m_ui": "Screens/S4"}, {"id": 5, "m_ui": "Screens/S5"}, {"id": 6, "m_ui": "Screens/Clip"},
            {"id": 7, "m_ui": "Screens/ClipGameTime"}, {"id": 8, "m_ui": "Screens/Animated"},
            {"id": 9, "m_ui": "Screens/Pages"}, {"id": 10, "m_ui": "Screens/ClipPages"},
            {"id": 32, "m_ui": "Screens/GUI_PopupsGeneric"}]})");
        data.Write("Managers/GUIManager.json", R"({"name": "GUI Manager", "components": [{"type": "UI.GUIManager",
            "fields": {"m_content": {"ref": "Content"}, "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
    }

    void Step(int frames = 1) { world.StepFrames(frames); }
    std::vector<int> Stack() const { return manager->guiStack(); }
    template <class T = RecordingScreen>
    T* Top() const {
        // Gives null both when no screen is open and when the current one is not a T.
        return dynamic_cast<T*>(manager->currentGUI());
    }
    // The journal since the last call.
    Journal Take() { return std::exchange(journal, {}); }
    // The live screen objects under the content node, by name.
    std::vector<std::string> ContentNames() const {
        std::vector<std::string> names;
        for (const engine::Transform* child : world.Find("GUI Manager/Content")->transform().children()) {
            // An object marked for destruction can still hang under its parent, so it is filtered
            // out.
            if (!child->gameObject().isBeingDestroyed()) names.push_back(child->gameObject().name());
        }
        return names;
    }
    // Opens screens on the stack one by one with instant transitions and lets every operation end.
    void OpenStack(std::initializer_list<int> ids) {
        for (const int id : ids) {
            manager->ShowPopup(id);
            // Each opening has to finish before the next one is requested.
            Step(3);
        }
        // Throws away the hooks of the setup, so a test's journal starts with its own actions.
        Take();
    }

    test::DataFolder data;
    engine::World world;
    engine::ScriptedInput input{world};
    test::LogCapture log;
    Journal journal;
    UI::GUIManager* manager = nullptr;
};

}  // namespace screentest
