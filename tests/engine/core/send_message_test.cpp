/*
 * Checks calling component methods by name with at most one argument. The listener registers its
 * methods with the type registry, and SendMessage looks for a match on each component of the
 * object. Two listeners sit on one object, so the tests can tell a delivery to all from a delivery
 * to the first. A method with another parameter count is passed over silently, while a wrong
 * argument type gives a warning.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

namespace {

class Listener : public engine::Component {
    // The explicit name is the one that appears in the warning text checked below, in place of the
    // class name.
    ENGINE_COMPONENT_NAMED(Listener, "SendMessageListener")
public:
    static void Describe(engine::TypeBuilder<Listener>& type) {
        // Only methods listed here can be reached by name; the strings must match those the tests
        // send.
        type.Method("Hear", &Listener::Hear).Method("Count", &Listener::Count).Method("Ping", &Listener::Ping);
    }
    void Hear(const std::string& text) { heard.push_back(text); }
    void Count(int amount) { count += amount; }
    void Ping() { ++pings; }

    std::vector<std::string> heard;
    int count = 0;
    int pings = 0;
};

class SendMessageTest : public ::testing::Test {
protected:
    SendMessageTest() {
        // Registration comes first, so that the method table exists before any message is sent.
        engine::RegisterComponent<Listener>();
        m_object = m_world.CreateGameObject("Receiver");
        m_first = m_object->AddComponent<Listener>();
        m_second = m_object->AddComponent<Listener>();
    }

    engine::World m_world;
    engine::GameObject* m_object = nullptr;
    Listener* m_first = nullptr;
    Listener* m_second = nullptr;
};

TEST_F(SendMessageTest, OneArgumentReachesEveryComponentWithTheMethod) {
    // The any must hold a std::string exactly. A bare literal would be stored as const char* and
    // not match the handler's parameter type.
    m_object->SendMessage("Hear", std::any(std::string("network=0")));
    m_object->SendMessage("Count", std::any(3));
    EXPECT_EQ(m_first->heard, std::vector<std::string>{"network=0"});
    EXPECT_EQ(m_second->heard, std::vector<std::string>{"network=0"});
    EXPECT_EQ(m_first->count, 3);
}

TEST_F(SendMessageTest, AMissingHandlerIsNoErrorAndAMismatchedArgumentIsWarnedAndSkipped) {
    test::LogCapture capture;
    m_object->SendMessage("NoSuchMethod", std::any(1));
    m_object->SendMessage("Ping", std::any(1));  // no one-argument Ping
    // Checked before the mismatched call, which does log, so that silence is proved for the two
    // calls above alone.
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(m_first->pings, 0);

    // Hear does take one argument, but the any holds an int, so each of the two listeners is
    // skipped with its own warning.
    m_object->SendMessage("Hear", std::any(7));
    EXPECT_TRUE(m_first->heard.empty());
    ASSERT_EQ(capture.lines().size(), 2u) << "one warning per component";
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.lines()[0].text, "SendMessage Hear: the handler of SendMessageListener does not take the argument");
}

TEST_F(SendMessageTest, NoArgumentFormCallsParameterlessHandlers) {
    m_object->SendMessage("Ping");
    m_object->SendMessage("Hear");  // takes one argument: not a match
    EXPECT_EQ(m_first->pings, 1);
    EXPECT_EQ(m_second->pings, 1);
    EXPECT_TRUE(m_first->heard.empty());
}

}  // namespace
