/*
 * Checks LocalNativeBridge as a log and an answer table for native calls. A call made through
 * NativeClass is recorded with its class, method, arguments and kind, then answered by the value
 * set for its method name, or by false, 0 or an empty text when none fits. A failure set for a
 * method is thrown to the caller instead. Each world holds a bridge of its own, so calls in one
 * world leave no trace in another.
 */
#include "platform/native/local_native_bridge.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "platform/native/internet_reachability.h"
#include "platform/native/native_class.h"

namespace {

using platform::NativeCall;

TEST(LocalNativeBridge, RecordsEveryCallWithItsArgumentsAndAnswersFromItsTable) {
    engine::World world;
    platform::LocalNativeBridge bridge;
    const auto installed = world.services().Install<platform::NativeBridge>(bridge);
    const platform::NativeClass other("com.example.A");

    EXPECT_FALSE(other.CallStaticBool("isReady"));
    bridge.SetAnswer("isReady", true);
    bridge.SetAnswer("getText", std::string("hello"));
    bridge.SetAnswer("count", std::int32_t{7});
    // Same method as the first call but with arguments: they are recorded and do not change the
    // answer.
    EXPECT_TRUE(other.CallStaticBool("isReady", {std::int32_t{1}, true, std::string("x")}));
    EXPECT_EQ(other.CallString("getText"), "hello");
    EXPECT_EQ(other.CallStaticInt("count"), 7);
    EXPECT_EQ(other.CallStaticString("count"), "") << "an answer of another type reads empty";
    EXPECT_EQ(other.CallStaticInt("unknown"), 0);

    // The six are isReady twice, getText, count twice and unknown. Calls without a fitting answer
    // are recorded too.
    ASSERT_EQ(bridge.calls().size(), 6u);
    EXPECT_EQ(bridge.calls()[1], (NativeCall{"com.example.A", "isReady", {std::int32_t{1}, true, std::string("x")}}));
    EXPECT_FALSE(bridge.calls()[2].isStatic) << "CallString is an instance call";
    EXPECT_EQ(bridge.CallsOf("count").size(), 2u);
    bridge.ClearCalls();
    EXPECT_TRUE(bridge.calls().empty());
}

TEST(LocalNativeBridge, EachWorldHasItsOwnDefaultBridgeAndReachability) {
    engine::World first;
    engine::World second;
    {
        // Makes `first` the current world until the closing brace, so the call and the
        // reachability change land in its services.
        const engine::World::Scope scope(first);
        platform::NativeClass("c").CallStatic("m");
        platform::InternetReachability::Current().SetReachable(false);
    }
    const engine::World::Scope scope(second);
    // Nothing was installed, so the cast relies on a world's default bridge being a
    // LocalNativeBridge.
    auto& bridge = static_cast<platform::LocalNativeBridge&>(platform::NativeBridge::Current());
    EXPECT_TRUE(bridge.calls().empty());
    EXPECT_TRUE(platform::InternetReachability::Current().reachable());
    EXPECT_EQ(static_cast<platform::LocalNativeBridge&>(first.services().Get<platform::NativeBridge>()).calls().size(),
              1u);
    EXPECT_FALSE(first.services().Get<platform::InternetReachability>().reachable());
}

}  // namespace

namespace {

TEST(LocalNativeBridge, AFailureSetForAMethodIsRaisedToTheCallerAfterTheCallIsRecorded) {
    engine::World world;
    platform::LocalNativeBridge bridge;
    const auto installed = world.services().Install<platform::NativeBridge>(bridge);
    const engine::World::Scope scope(world);
    bridge.SetAnswer("getName", std::string("answer"));
    // Both an answer and a failure are now set for the method, and the failure wins.
    bridge.SetFailure("getName", "java.lang.NoSuchMethodError: getName");
    const platform::NativeClass native("com.example.A");
    try {
        native.CallStaticString("getName");
        // Reached only when the call returns normally, which would otherwise let the test pass
        // without an error.
        ADD_FAILURE() << "no error raised";
    } catch (const platform::NativeBridgeError& error) {
        EXPECT_STREQ(error.what(), "java.lang.NoSuchMethodError: getName");
    }
    // The failure stays set after it was raised once, and it holds for a call with other arguments
    // and another result type.
    EXPECT_THROW(native.CallStatic("getName", {std::int32_t{1}}), platform::NativeBridgeError);
    EXPECT_EQ(bridge.CallsOf("getName").size(), 2u);
    EXPECT_EQ(native.CallStaticInt("other"), 0) << "other methods still answer";
}

}  // namespace
