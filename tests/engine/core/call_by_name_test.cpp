/*
 * Verifies calling component methods by name, searching either the component's own type or its
 * bases as well. A base and a derived component register methods that return different texts, and
 * the fixture attaches the derived one, so the result shows which function ran.
 */
#include "engine/core/call_by_name.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace {

class Speaker : public engine::Component {
    ENGINE_COMPONENT_NAMED(Speaker, "CallByNameSpeaker")
public:
    static void Describe(engine::TypeBuilder<Speaker>& type) {
        type.Method("Ping", &Speaker::Ping).Method("Say", &Speaker::Say);
    }
    std::string Ping() { return "base ping"; }
    std::string Say(std::string word) { return "base " + word; }
};

class LoudSpeaker : public Speaker {
    ENGINE_COMPONENT_NAMED(LoudSpeaker, "CallByNameLoudSpeaker")
public:
    static void Describe(engine::TypeBuilder<LoudSpeaker>& type) {
        // Registers Shout under the name Say, so looking up Say on this type reaches Shout; Base
        // links in the inherited Ping.
        type.Base<Speaker>().Method("Say", &LoudSpeaker::Shout);
    }
    std::string Shout(std::string word) { return word + "!"; }
};

class CallByNameTest : public ::testing::Test {
protected:
    CallByNameTest() {
        engine::RegisterComponent<Speaker>();
        engine::RegisterComponent<LoudSpeaker>();
        speaker = world.CreateGameObject("Speaker")->AddComponent<LoudSpeaker>();
    }
    // Passes a missing result on as nullopt. The any_cast throws if the result is not a
    // std::string, which fails the test.
    static std::optional<std::string> Text(const std::optional<std::any>& result) {
        if (!result) return std::nullopt;
        return std::any_cast<std::string>(*result);
    }

    engine::World world;
    LoudSpeaker* speaker = nullptr;
};

TEST_F(CallByNameTest, TheComponentKeepsItsTypeDescriptionFromAttachOn) {
    EXPECT_EQ(speaker->typeInfo(), engine::TypeRegistry::Instance().Get<LoudSpeaker>());
}

TEST_F(CallByNameTest, OwnTypeSeesOnlyTheTypesDeclaredMethodsAndBasesReachTheInherited) {
    const std::array<std::string, 1> oneText{"string"};
    const std::array<std::any, 1> hello{std::string("hello")};
    using engine::MethodSearch;
    EXPECT_EQ(Text(engine::CallByName(*speaker, "Say", oneText, MethodSearch::OwnType, hello)), "hello!");
    // Ping is declared on Speaker, so a search of the own type misses it and the next one, with
    // bases, finds it.
    EXPECT_EQ(Text(engine::CallByName(*speaker, "Ping", {}, MethodSearch::OwnType)), std::nullopt);
    EXPECT_EQ(Text(engine::CallByName(*speaker, "Ping", {}, MethodSearch::TypeAndBases)), "base ping");
}

TEST_F(CallByNameTest, AMissingMethodOrArgumentsThatDoNotFitGiveNoResult) {
    const std::array<std::any, 1> number{5};
    const std::array<std::string, 1> oneText{"string"};
    EXPECT_FALSE(engine::CallByName(*speaker, "Whisper", {}, engine::MethodSearch::TypeAndBases));
    // The type name matches Say, but the value is an int, so the call gives no result instead of
    // throwing.
    EXPECT_FALSE(engine::CallByName(*speaker, "Say", oneText, engine::MethodSearch::OwnType, number));
    // The count of arguments is part of the lookup: Say takes one, so asking for two finds
    // nothing.
    EXPECT_EQ(engine::FindMethodByName(*speaker, "Say", 2), nullptr);
    ASSERT_NE(engine::FindMethodByName(*speaker, "Ping", 0), nullptr);
    // The method keeps the name of the type that declared it, even when found through a derived
    // component.
    EXPECT_EQ(engine::FindMethodByName(*speaker, "Ping", 0)->declaringType, "CallByNameSpeaker");
}

}  // namespace
