/*
 * Checks that SerializedMethodInvoker calls a method on its target by name, and only when the
 * target's own class declares it without parameters. The fixture puts a target and an invoker on
 * separate objects. Target counts or records its calls, so a refused call shows up as unchanged
 * values.
 */
#include "foundation/util/serialized_method_invoker.h"

#include <gtest/gtest.h>

#include <string>

#include "util_world.h"

namespace {

// Supplies a method that is described and callable but belongs to the base, so that the refusal of
// inherited methods can be told from an unknown name.
class Base : public engine::Component {
    ENGINE_COMPONENT_NAMED(Base, "InvokerBase")
public:
    int inherited = 0;
    static void Describe(engine::TypeBuilder<Base>& type) { type.Method("Inherited", &Base::Inherited); }
    void Inherited() { ++inherited; }
};

class Target : public Base {
    ENGINE_COMPONENT_NAMED(Target, "InvokerTarget")
public:
    int opened = 0;
    float lastAmount = 0.0f;
    static void Describe(engine::TypeBuilder<Target>& type) {
        type.Base<Base>().Method("Open", &Target::Open).Method("Add", &Target::Add);
    }
    void Open() { ++opened; }
    void Add(float amount) { lastAmount = amount; }
};

class Invoker : public util_test::UtilWorld {
protected:
    Invoker() {
        engine::RegisterComponent<Target>();
        target = world.CreateGameObject("Target")->AddComponent<Target>();
        invoker = world.CreateGameObject("Button")->AddComponent<SerializedMethodInvoker>();
        invoker->m_targetComponent = target;
    }

    Target* target = nullptr;
    SerializedMethodInvoker* invoker = nullptr;
};

TEST_F(Invoker, CallsTheNamedParameterlessMethodOfTheTargetsOwnClass) {
    invoker->m_methodName = "Open";
    invoker->InvokeMethod();
    invoker->InvokeMethod();
    EXPECT_EQ(target->opened, 2);
    EXPECT_EQ(invoker->targetComponent(), target);
    EXPECT_EQ(invoker->methodName(), "Open");
}

TEST_F(Invoker, DoesNothingWithoutAMatchingParameterlessMethod) {
    struct Case {
        const char* method;
        std::vector<std::string> parameters;
    };
    const Case cases[] = {
        {"Close", {}},                 // no such name
        {"Inherited", {}},             // declared by the base class
        {"Add", {"float"}},            // takes a parameter
        {"Open", {"float"}},           // wrong parameter list
    };
    for (const Case& c : cases) {
        // One invoker serves all the cases, so the name and the parameter list are both replaced
        // each time.
        invoker->m_methodName = c.method;
        invoker->m_paramTypes = c.parameters;
        invoker->InvokeMethod();
    }
    // Checked once after the loop: a wrongly accepted case would leave a trace in one of these
    // three values.
    EXPECT_EQ(target->opened, 0);
    EXPECT_EQ(target->inherited, 0);
    EXPECT_EQ(target->lastAmount, 0.0f);
}

TEST_F(Invoker, AGoneTargetIsIgnored) {
    invoker->m_methodName = "Open";
    world.DestroyImmediate(&target->gameObject());
    invoker->InvokeMethod();
    // The getter yields null for a destroyed target instead of a stale pointer.
    EXPECT_EQ(invoker->targetComponent(), nullptr);
}

TEST_F(Invoker, ItIsItselfABindableMethod) {
    invoker->m_methodName = "Open";
    // SendMessage finds its receiver by name, so this also shows that the invoker exposes
    // InvokeMethod by that name.
    invoker->gameObject().SendMessage("InvokeMethod");
    EXPECT_EQ(target->opened, 1);
}

}  // namespace
