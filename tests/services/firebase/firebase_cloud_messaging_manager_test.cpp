#include "services/firebase/firebase_cloud_messaging_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

namespace {

struct Received {
    std::vector<std::string> tokens;
    std::vector<std::string> messages;
    void OnToken(const std::string& token) { tokens.push_back(token); }
    void OnMessage(const platform::CloudMessage& message) { messages.push_back(message.messageId); }
};

class FirebaseCloudMessagingManagerTest : public ::testing::Test {
protected:
    FirebaseCloudMessagingManagerTest() : m_manager(FirebaseCloudMessagingManager::Instance()) {}

    void Listen() {
        m_manager->OnTokenReceived.Add(Callback<std::string>::Bind<&Received::OnToken>(&m_received));
        m_manager->OnMessageReceived.Add(Callback<platform::CloudMessage>::Bind<&Received::OnMessage>(&m_received));
    }
    static const platform::CloudMessagingService& Service() { return platform::CloudMessagingService::Default(); }

    engine::World m_world;
    FirebaseCloudMessagingManager* m_manager;
    Received m_received;
};

TEST_F(FirebaseCloudMessagingManagerTest, RelaysTokensAndMessagesOnlyAfterInitialize) {
    Listen();
    Service().DeliverToken("early");
    m_manager->Initialize();
    m_manager->Initialize();
    test::LogCapture capture;
    Service().DeliverToken("secret-token");
    Service().DeliverMessage({.from = "sender", .messageId = "m1", .data = {{"k", "v"}}});
    EXPECT_TRUE(m_received.tokens.empty());
    m_world.Step();
    EXPECT_EQ(m_received.tokens, std::vector<std::string>{"secret-token"});
    EXPECT_EQ(m_received.messages, std::vector<std::string>{"m1"});
    EXPECT_FALSE(capture.Contains("secret-token"));
}

TEST_F(FirebaseCloudMessagingManagerTest, NotificationsWithoutHandlersAreDropped) {
    m_manager->Initialize();
    test::LogCapture capture;
    Service().DeliverToken("t");
    Service().DeliverMessage({});
    m_world.Step();
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(FirebaseCloudMessagingManagerTest, ADestroyedManagerLeavesTheService) {
    m_manager->Initialize();
    Listen();
    Service().DeliverToken("queued");
    m_world.DestroyImmediate(&m_manager->gameObject());
    Service().DeliverToken("late");
    m_world.Step();
    EXPECT_TRUE(m_received.tokens.empty());
}

}  // namespace
