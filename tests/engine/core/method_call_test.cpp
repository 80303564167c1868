/*
 * Covers calling a component's registered methods through type-erased arguments and results. One
 * counter is driven through its type description, and since its value carries over from call to
 * call, it shows which calls took effect.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace {

class Counter : public engine::Component {
    ENGINE_COMPONENT_NAMED(Counter, "MethodCallCounter")
public:
    static void Describe(engine::TypeBuilder<Counter>& type) {
        type.Method("Next", &Counter::Next).Method("Add", &Counter::Add).Method("Reset", &Counter::Reset);
    }
    int Next() { return ++value; }
    std::string Add(int amount) { return std::to_string(value += amount); }
    void Reset() { value = 0; }
    int value = 0;
};

TEST(MethodCall, KeepsTheResultOfARegisteredMethodAndReportsMismatchedArguments) {
    engine::World world;
    auto* counter = world.CreateGameObject("Counter")->AddComponent<Counter>();
    const engine::TypeInfo& type = engine::RegisterComponent<Counter>();

    // The outer optional tells whether the call went through; the any inside holds the returned
    // value.
    const std::optional<std::any> next = type.FindMethod("Next", 0)->call(*counter, {});
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(std::any_cast<int>(*next), 1);

    const std::array<std::any, 1> five{5};
    const std::optional<std::any> added = type.FindMethod("Add", 1)->call(*counter, five);
    ASSERT_TRUE(added.has_value());
    // Next left the value at 1, so adding 5 gives 6, returned as text.
    EXPECT_EQ(std::any_cast<std::string>(*added), "6");

    const std::optional<std::any> reset = type.FindMethod("Reset", 0)->call(*counter, {});
    ASSERT_TRUE(reset.has_value());
    // A void method gives a filled optional around an empty any, which sets it apart from a
    // refused call.
    EXPECT_FALSE(reset->has_value());
    EXPECT_EQ(counter->value, 0);

    const std::array<std::any, 1> text{std::string("5")};
    // Text is not converted to a number, so both ways of calling refuse it and the value stays 0.
    EXPECT_FALSE(type.FindMethod("Add", 1)->call(*counter, text).has_value());
    EXPECT_FALSE(type.FindMethod("Add", 1)->invoke(*counter, text));
    EXPECT_TRUE(type.FindMethod("Add", 1)->invoke(*counter, five));
    // Just the last invoke added to the 0 left by Reset.
    EXPECT_EQ(counter->value, 5);
}

}  // namespace
