/*
 * Checks event lists, which hold persistent calls, found by object and method name, and listeners
 * added in code. Persistent calls come from a JSON template that the fixture writes and loads, or
 * are pushed straight into the list. Invoking a list reaches methods that Receiver and Echo
 * registered, and these append a line to the running test's vector through a global pointer. The
 * tests then compare that vector, or the captured log when a call can't be made.
 */
#include "engine/ui/event_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object_api.h"
#include "engine/core/type_registry.h"
#include "engine/resources/resources.h"
#include "engine/ui/widgets/toggle.h"
#include "support/data_folder.h"
#include "support/log_capture.h"
#include "ui_scene.h"

namespace {

// Components made from a template can't be handed the test's vector, so they find it here. It is
// null outside a test, and Note then drops the call.
std::vector<std::string>* g_calls = nullptr;

void Note(const std::string& call) {
    if (g_calls) g_calls->push_back(call);
}

// Methods an event list can reach by name.
class Receiver : public engine::Component {
    ENGINE_COMPONENT(Receiver)
public:
    static void Describe(engine::TypeBuilder<Receiver>& type) {
        // One method for each kind of argument used below: none, int, float, string, bool and
        // object. The strings are the names that the calls are matched against.
        type.Method("Ping", &Receiver::Ping)
            .Method("SetCount", &Receiver::SetCount)
            .Method("SetRatio", &Receiver::SetRatio)
            .Method("Say", &Receiver::Say)
            .Method("Flag", &Receiver::Flag)
            .Method("Take", &Receiver::Take);
    }
    // The object name in the entry also tells this Ping from the one in Echo.
    void Ping() { Note(gameObject().name() + ".Ping"); }
    void SetCount(int count) { Note("SetCount " + std::to_string(count)); }
    // std::to_string prints six decimals, so 0.5 is noted as 0.500000.
    void SetRatio(float ratio) { Note("SetRatio " + std::to_string(ratio)); }
    void Say(const std::string& text) { Note("Say " + text); }
    void Flag(bool on) { Note(std::string("Flag ") + (on ? "on" : "off")); }
    void Take(engine::GameObject* object) { Note("Take " + (object ? object->name() : std::string("none"))); }
};

// A second component with a method of the same name.
class Echo : public engine::Component {
    ENGINE_COMPONENT(Echo)
public:
    static void Describe(engine::TypeBuilder<Echo>& type) { type.Method("Ping", &Echo::Ping); }
    void Ping() { Note("Echo.Ping"); }
};

class EventLists : public ::testing::Test {
protected:
    EventLists() {
        // Both types are registered before Panel loads a template that names them.
        engine::RegisterComponent<Receiver>();
        engine::RegisterComponent<Echo>();
        g_calls = &calls;
    }
    // Runs before the members are destroyed, so a method called while the scene goes down finds
    // null rather than a vector that is already gone.
    ~EventLists() override { g_calls = nullptr; }

    // A template "Prefabs/Panel" with a button whose click list holds `calls`.
    engine::GameObject* Panel(const std::string& callsJson) {
        // callsJson is pasted in as it stands, so it must be a whole JSON value: a bare array or
        // an object with a calls array. Echo comes before Receiver on Target, an order that the
        // lookup by method name depends on.
        data.Write("Prefabs/Panel.json", R"({"name": "Panel", "children": [
            {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"},
                {"type": "Button", "fields": {"onClick": )" + callsJson + R"(}}]},
            {"name": "Target", "components": [{"type": "Echo"}, {"type": "Receiver"}]},
            {"name": "Other"}]})");
        // Each call rewrites the same path, so what was loaded before is dropped first and the new
        // text is read.
        scene.world.resources().UnloadAll();
        return scene.world.resources().LoadTemplate("Prefabs/Panel");
    }
    // Works on a template or on a copy of it. The result of Find is dereferenced at once, so the
    // panel must have a child named Button.
    engine::ui::Button* ButtonOf(engine::GameObject& panel) {
        return panel.transform().Find("Button")->gameObject().GetComponent<engine::ui::Button>();
    }

    test::DataFolder data;
    uitest::UiScene scene;
    std::vector<std::string> calls;
};

TEST_F(EventLists, CallMethodsByNameWithConstantArguments) {
    engine::GameObject* panel = Panel(R"([
        {"target": {"ref": "Target"}, "component": "Receiver", "method": "Ping"},
        {"target": {"ref": "Target"}, "method": "SetCount", "int": 3},
        {"target": {"ref": "Target"}, "method": "SetRatio", "float": 0.5},
        {"target": {"ref": "Target"}, "method": "Say", "string": "hello"},
        {"target": {"ref": "Target"}, "method": "Flag", "bool": false},
        {"target": {"ref": "Target"}, "method": "Take", "object": {"ref": "Other"}}])");
    ASSERT_NE(panel, nullptr);
    engine::GameObject* copy = engine::Instantiate(*panel, &scene.root().transform());
    ButtonOf(*copy)->onClick.Invoke();
    // The first entry is Target.Ping because that call names Receiver; without the name, Echo's
    // Ping would be found first.
    EXPECT_EQ(calls, (std::vector<std::string>{"Target.Ping", "SetCount 3", "SetRatio 0.500000", "Say hello", "Flag off",
                                               "Take Other"}));
    // The template refers to objects by path. Cloning has to move both the target and the object
    // argument to the copy's children, or the copy would act on the template.
    const auto& persistent = ButtonOf(*copy)->onClick.persistentCalls();
    EXPECT_EQ(persistent[0].target.Get(), &copy->transform().Find("Target")->gameObject()) << "re-pointed into the copy";
    EXPECT_EQ(persistent[5].objectArgument.Get(), &copy->transform().Find("Other")->gameObject());
}

TEST_F(EventLists, ATapOnAWiredButtonCallsItsTarget) {
    // This uses the object form with a calls key, which is accepted as well as the bare array.
    engine::GameObject* panel = Panel(R"({"calls": [{"target": {"ref": "Target"}, "method": "SetCount", "int": 7}]})");
    ASSERT_NE(panel, nullptr);
    engine::GameObject* copy = engine::Instantiate(*panel, &scene.root().transform());
    scene.input.Tap(uitest::UiScene::CenterOf(*ButtonOf(*copy)));
    EXPECT_EQ(calls, (std::vector<std::string>{"SetCount 7"}));
}

TEST_F(EventLists, WithoutAConstantTheMethodGetsTheEventsArgumentsOrNone) {
    auto* target = scene.world.CreateGameObject("Target")->AddComponent<Receiver>();
    auto* toggle = scene.ImageElement("Toggle", scene.root(), glm::vec2(0.0f), glm::vec2(100.0f))
                       .gameObject()
                       .AddComponent<engine::ui::Toggle>();
    auto& list = toggle->onValueChanged.persistentCalls();
    // Neither entry sets a constant. Flag takes a bool and so receives the toggle's new value,
    // false, while Ping takes nothing and the value is left out.
    list.push_back({.target = &target->gameObject(), .method = "Flag"});
    list.push_back({.target = &target->gameObject(), .method = "Ping"});
    toggle->SetIsOn(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"Flag off", "Target.Ping"}));
}

TEST_F(EventLists, TheFirstComponentWithTheMethodUnlessOneIsNamed) {
    engine::GameObject* panel = Panel(R"([{"target": {"ref": "Target"}, "method": "Ping"}])");
    ASSERT_NE(panel, nullptr);
    // No component is named, so the search ends at Echo, the first on Target with a Ping. The
    // template itself is invoked here, not a copy.
    ButtonOf(*panel)->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"Echo.Ping"}));
}

TEST_F(EventLists, PersistentCallsRunBeforeListenersAndCopiesKeepOnlyThem) {
    engine::ui::EventList<int> event;
    auto* target = scene.world.CreateGameObject("Target")->AddComponent<Receiver>();
    event.persistentCalls().push_back({.target = &target->gameObject(), .method = "SetCount"});
    std::vector<std::string> order;
    // The first listener needs an id that AddListener returns later, so it captures this variable
    // by reference and reads it during Invoke.
    int second = 0;
    event.AddListener([&](int value) {
        order.push_back("first " + std::to_string(value));
        event.RemoveListener(second);
        event.AddListener([&order](int) { order.push_back("added"); });
    });
    second = event.AddListener([&order](int) { order.push_back("second"); });
    event.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetCount 4"}));
    EXPECT_EQ(order, (std::vector<std::string>{"first 4"})) << "removed before its turn; added ones wait for the next invoke";
    // The first listener and the one it added remain.
    EXPECT_EQ(event.listenerCount(), 2);

    const engine::ui::EventList<int> copy = event;
    EXPECT_EQ(copy.listenerCount(), 0);
    EXPECT_EQ(copy.persistentCalls().size(), 1u);
    event.RemoveAllListeners();
    event.Invoke(5);
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(EventLists, AListenerDestroyingTheOwnerAtOnceEndsTheInvoke) {
    engine::ui::Button& button = scene.MakeButton("Close");
    int after = 0;
    // The list is a member of the button, so this listener destroys the very list that is calling
    // it. Invoke must then stop without touching it again.
    button.onClick.AddListener([&button] { engine::DestroyImmediate(&button.gameObject()); });
    button.onClick.AddListener([&after] { ++after; });
    button.onClick.Invoke();
    EXPECT_EQ(after, 0);
    // The scene's own click listener was added first and had already run. The checks read after
    // and scene.clicks, since button no longer refers to a live object.
    EXPECT_EQ(scene.clicks, 1);
}

TEST_F(EventLists, UnreachableCallsAreLoggedAndSkipped) {
    test::LogCapture log;
    auto* target = scene.world.CreateGameObject("Target")->AddComponent<Receiver>();
    engine::ui::EventList<> event;
    event.persistentCalls().push_back({.target = &target->gameObject(), .method = "Missing"});
    // Asks for a string constant, which SetCount with its int parameter can't take.
    event.persistentCalls().push_back({.target = &target->gameObject(), .method = "SetCount", .argument = engine::ui::CallArgument::String});
    event.persistentCalls().push_back({.method = "Ping"});
    // A good call placed last shows that the three before it don't end the invoke.
    event.persistentCalls().push_back({.target = &target->gameObject(), .method = "Ping"});
    event.Invoke();
    EXPECT_TRUE(log.Contains("no method 'Missing'"));
    EXPECT_TRUE(log.Contains("Receiver.SetCount on 'Target' does not take these arguments"));
    EXPECT_TRUE(log.Contains("call of 'Ping' has no target"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Target.Ping"}));

    // The earlier SetCount message would otherwise still be found by the check below.
    log.Clear();
    engine::DestroyImmediate(&target->gameObject());
    event.Invoke();
    EXPECT_FALSE(log.Contains("SetCount")) << "a destroyed target is skipped quietly";
}

TEST_F(EventLists, MalformedCallsFailTheTemplateWithTheirPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each row is well-formed JSON whose content is wrong. A fraction for an int is refused rather
    // than cut to 1, and a misspelt key is an error rather than ignored.
    const Case cases[] = {
        {R"([{"target": null}])", "a call needs a \"method\" name"},
        {R"([{"method": "SetCount", "int": 1, "float": 2}])", "at most one constant argument"},
        {R"([{"method": "SetCount", "int": 1.5}])", "int: expected an integer"},
        {R"([{"method": "Ping", "targte": null}])", "unknown key 'targte'"},
        {R"({"list": []})", "expected {\"calls\": [...]}"},
        {R"([{"method": "Ping", "target": {"ref": "Nowhere"}}])", "no object at reference path 'Nowhere'"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so a message from an earlier one can't satisfy the check.
        test::LogCapture log;
        EXPECT_EQ(Panel(c.json), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(c.error)) << c.json;
        EXPECT_TRUE(log.Contains("Prefabs/Panel")) << c.json;
    }
}

}  // namespace
