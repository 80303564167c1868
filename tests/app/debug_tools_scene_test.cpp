// The developer scene "DebugTools", opened as `--scene DebugTools` does (from "Main"): each
// test and scene utility placed there does its work.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "character/customization/character_customization.h"
#include "character/customization/customization_test.h"
#include "character/particles/particle_system_debug.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "devtools/utilities/character_animation_test.h"
#include "devtools/utilities/coroutine_test.h"
#include "devtools/utilities/debug_bezier_path.h"
#include "devtools/utilities/do_the_thing.h"
#include "devtools/utilities/fps_killer.h"
#include "devtools/utilities/rigidbody_test.h"
#include "devtools/utilities/rotate.h"
#include "devtools/utilities/transform_get_ref_test.h"
#include "engine/components/bezier_spline_component.h"
#include "engine/core/call_by_name.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug_gui/recording_debug_gui.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "engine/rendering/text_mesh.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/components/test_change_language.h"
#include "gui/language/language_settings.h"
#include "gui/widgets/input/clickable_3d.h"
#include "gui/widgets/panels/move_area.h"
#include "race/bots/tovo_character_ia.h"
#include "race/sync/multiplayer_debug_listener.h"
#include "race/sync/multiplayer_session_visualizer.h"
#include "race/support/tovo_ui_helper.h"
#include "foundation/util/serialized_method_invoker.h"
#include "register_all_types.h"
#include "screens/support/game_start_world.h"
#include "start_up.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace {

// Opens the developer scene in a fresh world and reaches its objects by path. The paths and
// expected values in the tests mirror the scene's data, so an object renamed or moved there has to
// be followed here.
class DebugToolsScene : public test::GameStartWorld {
protected:
    // The runner's types, developer tools included.
    DebugToolsScene() {
        RegisterAllTypes();
        // The current language is static state and several tests here switch it. Shutting the
        // settings down both before and after a test keeps one test's choice from reaching the
        // next.
        Language::LanguageSettings::Shutdown();
    }
    ~DebugToolsScene() override { Language::LanguageSettings::Shutdown(); }

    void Open() {
        StartInFirstScene(m_world, std::string("DebugTools"));
        m_world.Step(kFrame);
        // The scene is not there at once, so the world is stepped until one of its objects can be
        // found, for ten seconds at most. The object named "Coroutine" serves as the sign that the
        // scene has come up.
        ASSERT_TRUE(StepUntil([this] { return Find("Coroutine") != nullptr; }, 10.0)) << "the scene loads from Main";
    }
    engine::GameObject* Find(const std::string& path) const { return m_world.Find(path); }
    // Follows the pointer without a test, so it is for paths that must exist. Use Find or On where
    // an object may be absent.
    engine::Transform& TransformOf(const std::string& path) const { return Find(path)->transform(); }
    template <class T>
    T* On(const std::string& path) const {
        // Null means either that the object was not found or that it has no such component. A test
        // that expects null should therefore first show that the component was there.
        engine::GameObject* const object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    int CountLines(const std::string& text) const {
        int count = 0;
        // Matches the whole line, unlike LinesStartingWith, which the tests use where the end of a
        // line varies.
        for (const Line& line : Lines()) count += line.text == text ? 1 : 0;
        return count;
    }
};

TEST_F(DebugToolsScene, EveryPlacedUtilityActsOnItsObject) {
    Open();
    // The positions are copied before the world moves on, since the checks further down measure
    // how far each object has come from here.
    const engine::Vector3 kinematicStart = TransformOf("Kinematic").position();
    const engine::Vector3 moveStart = TransformOf("MoveForward").position();
    Steps(90);  // 1.5 s

    // The one-shot switches were acted on and cleared.
    const auto* const coroutine = On<CoroutineTest>("Coroutine");
    ASSERT_NE(coroutine, nullptr);
    EXPECT_TRUE(coroutine->running());
    EXPECT_FALSE(coroutine->startACoroutine);
    // The line is expected in most of the 90 frames. The bound of 60 leaves room for the frames
    // before the routine starts.
    EXPECT_GT(CountLines("I'm running!"), 60);
    EXPECT_FALSE(On<DebugBezierPath>("Curve")->getLength);
    EXPECT_NEAR(On<DebugBezierPath>("Curve")->curveLength, 10.0f, 0.05f) << "the straight control points measure 10";
    // The point is worked out again from the spline at the parameter the component reports, so the
    // check holds wherever on the curve the pivot happens to be.
    EXPECT_LT(glm::distance(TransformOf("Curve/Pivot").position(),
                            On<engine::BezierSplineComponent>("Curve")->GetPoint(On<DebugBezierPath>("Curve")->currentPoint)),
              1e-3f)
        << "the pivot rides the curve";
    EXPECT_FALSE(On<RigidbodyTest>("Jump")->tryJumpToHeight);
    // Rising 5 m against a gravity of 9.81 takes a launch speed of the square root of 2 * 9.81 * 5
    // = 98.1, which is about 9.904. The prefix stops after two decimals, so later digits may vary.
    EXPECT_EQ(LinesStartingWith("(0.000000, 9.90").size(), 1u) << "the launch speed that rises 5 m is logged once";

    // Continuous behaviours.
    EXPECT_GT(On<FPSKiller>("FPSKiller")->searches, 5 * 80);
    EXPECT_NE(On<engine::ui::MeshText>("FixedFrames")->text.find("Fixed FPS: "), std::string::npos);
    EXPECT_GT(On<TransformGetRefTest>("TransformReads")->iterations(), 80);
    // Both vectors have length one, so their dot product is the cosine of the angle between them
    // and reaches 1 when they point the same way.
    EXPECT_NEAR(glm::dot(TransformOf("LookAt").up(), engine::Vector3(1, 0, 0)), 1.0f, 1e-4f) << "up points at the target";
    EXPECT_GT(TransformOf("Kinematic").position().z - kinematicStart.z, 1.0f);
    EXPECT_LE(glm::distance(TransformOf("MoveForward").position(), moveStart), 1.0f) << "back to the start past 1 m";
    EXPECT_FLOAT_EQ(On<engine::Camera>("Camera")->aspect, 1.5f);
    EXPECT_GT(On<ParticleSystemDebug>("Particles")->particleCount, 0);
    EXPECT_TRUE(On<ParticleSystemDebug>("Particles")->particleSystemisPlaying);
    EXPECT_FALSE(TransformOf("Buttons").Find("Multiplayer")->gameObject().activeSelf()) << "the test button hides itself";

    const glm::quat before = TransformOf("Rotate").rotation();
    Steps(1);
    // The inverse of the old rotation times the new one leaves just the turn made in that single
    // frame: 90 degrees a second over a sixtieth of a second is 1.5 degrees.
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(before) * TransformOf("Rotate").rotation())), 1.5f, 0.01f)
        << "90 degrees a second";

    // The click and drag probes log what the pointer did.
    engine::ui::PointerEventData click;
    // The handlers are called directly, so this covers what the probes do with an event and not
    // how a pointer finds them.
    On<Clickable3D>("ClickProbe")->OnPointerClick(click);
    EXPECT_EQ(CountLines("Yeah!!!"), 1);
    auto* const drag = On<MoveArea>("ClickProbe");
    engine::ui::PointerEventData moved;
    moved.dragging = true;
    moved.delta = {12.5f, 3.0f};
    drag->OnDrag(moved);
    // The same event is sent twice and must give one line. Ending the drag arms the probe again,
    // so the third OnDrag brings the count to two.
    drag->OnDrag(moved);
    EXPECT_EQ(LinesStartingWith("MoveArea drag x: 12.5000").size(), 1u) << "only the first event of a drag";
    drag->OnDragEnded(moved);
    drag->OnDrag(moved);
    EXPECT_EQ(LinesStartingWith("MoveArea drag x: 12.5000").size(), 2u);

    // The rig test holds a runner with its motor off and plays its animations on a switch.
    auto* const rig = On<CharacterAnimationTest>("RunnerRig");
    ASSERT_NE(rig->runner(), nullptr);
    EXPECT_EQ(rig->runner()->transform().parent(), &rig->transform());
    ASSERT_NE(rig->runner()->motor(), nullptr);
    EXPECT_FALSE(rig->runner()->motor()->gameObject().activeSelf());
    // The switch works as a request: the test sets it, and the component has cleared it by the end
    // of the next frame.
    rig->testGameOver = true;
    Steps(1);
    EXPECT_FALSE(rig->testGameOver);

    // The test spawner hands its placed street to the running path.
    const PathController* const path = On<PathController>("Path");
    ASSERT_NE(path, nullptr);
    const StreetController* const street = path->lastStreet();
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->gameObject().name(), "Street") << "the placed street itself, not a copy";
    // Index 0 for the placed street and nothing at index 1 together show that the path holds this
    // one street.
    EXPECT_EQ(path->GetStreetIndex(street), 0);
    EXPECT_EQ(path->GetStreetAt(1), nullptr);

    // The outfit browser follows the rig's runner and steps its head through the inventory's heads.
    auto* const outfits = On<ZK::CustomizationTest>("Outfits");
    ASSERT_NE(outfits, nullptr);
    EXPECT_EQ(outfits->characterIndex(), 0);
    ASSERT_NE(outfits->characterCustomization(), nullptr) << "the rig's runner";
    EXPECT_FLOAT_EQ(TransformOf("Camera").position().x, 4.0f) << "the camera stands before the runner";
    const std::string worn = outfits->characterCustomization()->currentPlayerCustomizationSettings();
    // Heads without a part template are skipped over by the wearing; the browser steps on.
    std::string changed = worn;
    // The first four characters of the settings text stand for the head. A head that cannot be
    // worn leaves them as they were, so the loop steps on until they change. The limit of 64 ends
    // the loop if no other head can be worn, and the check after it then fails.
    for (int step = 0; step < 64 && changed.substr(0, 4) == worn.substr(0, 4); ++step) {
        // The method is called by its name as a string, so the compiler will not notice if it is
        // renamed. The check on the result is what stops the test then.
        ASSERT_TRUE(engine::CallByName(*outfits, "ChangeHeadRight", {}, engine::MethodSearch::OwnType).has_value());
        changed = outfits->characterCustomization()->currentPlayerCustomizationSettings();
    }
    EXPECT_NE(changed.substr(0, 4), worn.substr(0, 4)) << worn << " -> " << changed;
    EXPECT_EQ(changed.substr(4), worn.substr(4)) << "only the head changed";

    // The language test fills its labels and switches the language from its buttons.
    EXPECT_EQ(On<engine::ui::MeshText>("Language/TextLabel")->text, "Sample value: 10");
    auto* const language = On<TestChangeLanguage>("Language");
    ASSERT_TRUE(engine::CallByName(*language, "ChangeLanguageSpanish", {}, engine::MethodSearch::OwnType).has_value());
    EXPECT_EQ(Language::LanguageSettings::currentLanguage(), Language::SystemLanguage::Spanish);
    // No frame is stepped between the call and this check, so the label must change within the
    // language switch itself.
    EXPECT_EQ(On<engine::ui::MeshText>("Language/StringLabel")->text, "Espera, por favor...");
    ASSERT_TRUE(engine::CallByName(*language, "ChangeLanguageEnglish", {}, engine::MethodSearch::OwnType).has_value());
    EXPECT_EQ(Language::LanguageSettings::currentLanguage(), Language::SystemLanguage::English);
    EXPECT_EQ(On<engine::ui::MeshText>("Language/StringLabel")->text, "Please wait...");

    // A tester's call strips the subtree of every script but its own.
    auto* const stripper = On<DoTheThing>("Stripped");
    ASSERT_NE(stripper, nullptr);
    // Shows that the script is there to begin with. Without this, the null expected after the call
    // would prove nothing.
    ASSERT_NE(On<Rotate>("Stripped/Spinner"), nullptr);
    ASSERT_TRUE(engine::CallByName(*stripper, "DestroyAllScripts", {}, engine::MethodSearch::OwnType).has_value());
    // Checked without stepping a frame, so the scripts have to be gone when the call returns and
    // not at the end of the frame.
    EXPECT_EQ(On<Rotate>("Stripped/Spinner"), nullptr);
    EXPECT_NE(On<DoTheThing>("Stripped"), nullptr);
}

TEST_F(DebugToolsScene, TheAutoPlayHelperWaitsForAScreenAndDrivesARunnerFromItsTemplate) {
    Open();
    auto* const helper = On<TovoUIHelper>("AutoPlay");
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->numberMatch(), 0);
    EXPECT_EQ(helper->driver(), nullptr) << "no screen asked for a driver";
    const engine::GameObject* const source = m_world.resources().LoadTemplate("Prefabs/Runner/Runner");
    ASSERT_NE(source, nullptr);
    // The template itself is only read. The runner is a copy made in the world, and the driver is
    // then attached to that copy.
    ZorvikCharacter* const runner = m_world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
    ASSERT_NE(runner, nullptr);
    const TovoCharacterIA* const driver = helper->InstantiateIA(runner);
    ASSERT_NE(driver, nullptr) << "the placed template reference resolves to the bot driver";
    EXPECT_TRUE(driver->isActive());
    EXPECT_EQ(driver->transform().parent(), &runner->transform());
}

TEST_F(DebugToolsScene, TheSceneUtilitiesCountFollowHoldAndDecorate) {
    Open();
    Steps(90);  // 1.5 s: the counter has shown its first second

    EXPECT_EQ(On<engine::TextMesh>("FrameRate")->text, "60.00") << "frames over the game time they took";
    // Exact equality is meant here: the follower takes over the target's position and does not
    // ease towards it. The target is then moved, since two objects that merely started in the same
    // place would pass this line too.
    EXPECT_EQ(TransformOf("Follower").position(), TransformOf("Target").position());
    TransformOf("Target").SetPosition({5.0f, 1.0f, 2.0f});
    Steps(3);  // a physics step at least
    EXPECT_EQ(TransformOf("Follower").position(), engine::Vector3(5.0f, 1.0f, 2.0f)) << "it follows the target";
    const glm::quat upright = glm::quat(glm::radians(engine::Vector3(0.0f, 45.0f, 0.0f)));
    // Compared once before and once after a step. The parent turns 1.5 degrees in a frame, so a
    // child carried along with it would miss the limit of 0.01 degrees by far.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_LT(glm::degrees(glm::angle(glm::inverse(upright) * TransformOf("Rotate/Upright").rotation())), 0.01f)
            << "held while its parent turns";
        Steps(1);
    }

    const engine::Transform& markers = TransformOf("Markers");
    ASSERT_EQ(markers.childCount(), 2) << "two passes of the one item";
    EXPECT_LT(glm::distance(markers.GetChild(0)->position(), engine::Vector3(3.0f, 0.0f, 0.0f)), 1e-4f);
    // Both markers keep x at 3, while z goes from 0 to 6, so the two passes cover the spline from
    // its start to its end.
    EXPECT_LT(glm::distance(markers.GetChild(1)->position(), engine::Vector3(3.0f, 0.0f, 6.0f)), 1e-4f) << "the spline's end";
}

TEST_F(DebugToolsScene, TheSwitchEventsAndTheMethodInvokerCallTheirTargets) {
    Open();
    Steps(2);
    using Language::SystemLanguage;
    ASSERT_EQ(Language::LanguageSettings::currentLanguage(), SystemLanguage::English) << "the first switch-on is ignored";
    engine::GameObject* const toggle = Find("LanguageToggle");
    ASSERT_NE(toggle, nullptr);
    // Switching the object runs its callback within the call, so the language is read right after
    // with no frame between. Off gives Spanish and on gives English, so each check sees a real
    // change.
    toggle->SetActive(false);
    EXPECT_EQ(Language::LanguageSettings::currentLanguage(), SystemLanguage::Spanish) << "the switch-off callback";
    toggle->SetActive(true);
    EXPECT_EQ(Language::LanguageSettings::currentLanguage(), SystemLanguage::English) << "the switch-on callback";

    auto* const invoker = On<SerializedMethodInvoker>("LanguageInvoker");
    ASSERT_NE(invoker, nullptr);
    // The language is English at this point, left so by the switch-on above, so Spanish can come
    // only from the invoked method.
    ASSERT_TRUE(engine::CallByName(*invoker, "InvokeMethod", {}, engine::MethodSearch::OwnType).has_value());
    EXPECT_EQ(Language::LanguageSettings::currentLanguage(), SystemLanguage::Spanish) << "the chosen method ran";
}

TEST_F(DebugToolsScene, TheRaceSessionViewCoversTheScreenAndSaysWhenThereIsNoSession) {
    Open();
    Steps(1);
    ASSERT_NE(On<MultiplayerDebugListener>("MultiplayerDebug"), nullptr);
    ASSERT_NE(On<MultiplayerSessionVisualizer>("MultiplayerDebug"), nullptr);
    // The label size is 16 per whole 1280 pixels of height: the style's own size (0) below.
    const struct {
        float width;
        float height;
        int fontSize;
    } screens[] = {{1280.0f, 720.0f, 0}, {1080.0f, 1920.0f, 16}, {1440.0f, 2560.0f, 32}};
    // A height of 720 holds no whole 1280 and gives 0, 1920 holds one and gives 16, and 2560 holds
    // exactly two and gives 32. The width plays no part in the size.
    for (const auto& screen : screens) {
        engine::RecordingDebugGui gui(screen.width, screen.height);
        m_world.DrawDebugGui(gui);
        const engine::RecordingDebugGui::Item* const window = gui.FindWindow("GameSession");
        ASSERT_NE(window, nullptr) << screen.height;
        EXPECT_EQ(window->rect, (engine::Rect{0.0f, 0.0f, screen.width, screen.height}));
        EXPECT_EQ(gui.LabelsIn("GameSession"), std::vector<std::string>{"Session Not Initialized"});
        // LabelsIn returns just the texts, so the recorded items are searched for the label to
        // read its font size.
        for (const auto& item : gui.items()) {
            if (item.kind == engine::RecordingDebugGui::Kind::Label && item.text == "Session Not Initialized") {
                EXPECT_EQ(item.fontSize, screen.fontSize) << screen.height;
            }
        }
        EXPECT_TRUE(gui.balanced());
    }
    // Without a race transport the request goes nowhere.
    On<MultiplayerDebugListener>("MultiplayerDebug")->SendStartLogging("A");
    // Nothing is compared after this step. The test passes if the request and the frame that
    // follows it run through without a session.
    Steps(1);
}

}  // namespace
