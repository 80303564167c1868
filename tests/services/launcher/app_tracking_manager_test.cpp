#include "services/launcher/app_tracking_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "platform/native/device_platform.h"
#include "platform/tracking/local_tracking_prompt.h"
#include "support/log_capture.h"

namespace {

// Writes its name and the answer into a shared journal.
class Listener final : public IAppTackingTransparencyListener {
public:
    Listener(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    void onAppTrackingTransparencyRequestComplete(bool status) override {
        m_journal.push_back(m_name + (status ? " true" : " false"));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

class AppTrackingManagerTest : public ::testing::Test {
protected:
    engine::World m_world;
    engine::World::Scope m_scope{m_world};
    platform::LocalTrackingPrompt m_prompt;
    engine::ServiceRegistry::Scope<platform::TrackingPrompt> m_promptScope =
        m_world.services().Install<platform::TrackingPrompt>(m_prompt);
    AppTrackingManager* m_manager = AppTrackingManager::Instance();
    std::vector<std::string> m_journal;
};

TEST_F(AppTrackingManagerTest, TellsEveryListenerInOrderTrueOnlyForTheExactAnswer) {
    Listener a("a", m_journal);
    Listener b("b", m_journal);
    m_manager->AddListener(&a);
    m_manager->AddListener(&b);
    const test::LogCapture log;
    for (const char* answer : {"true", "TRUE", "false", ""}) m_manager->onAppTrackingTransparencyRequestComplete(answer);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"a true", "b true", "a false", "b false", "a false", "b false",
                                                   "a false", "b false"}));
    EXPECT_TRUE(log.Contains("AppTracking 6"));
}

TEST_F(AppTrackingManagerTest, RemoveTakesOutTheFirstEntryOnlyAndIgnoresAnAbsentListener) {
    Listener a("a", m_journal);
    Listener b("b", m_journal);
    m_manager->AddListener(&a);
    m_manager->AddListener(&b);
    m_manager->AddListener(&a);
    m_manager->RemoveListener(&a);
    m_manager->RemoveListener(nullptr);
    EXPECT_EQ(m_manager->listeners(), (std::vector<IAppTackingTransparencyListener*>{&b, &a}));
}

TEST_F(AppTrackingManagerTest, AListenerRemovedWhileTheAnswerIsToldIsNotCalled) {
    std::vector<std::string> journal;
    Listener b("b", journal);
    struct Remover final : IAppTackingTransparencyListener {
        AppTrackingManager* manager;
        IAppTackingTransparencyListener* other;
        void onAppTrackingTransparencyRequestComplete(bool) override { manager->RemoveListener(other); }
    } remover;
    remover.manager = m_manager;
    remover.other = &b;
    m_manager->AddListener(&remover);
    m_manager->AddListener(&b);
    m_manager->onAppTrackingTransparencyRequestComplete("true");
    EXPECT_TRUE(journal.empty());
}

TEST_F(AppTrackingManagerTest, AsksThePlatformOnlyOnIPhone) {
    for (const auto& [kind, asked] : {std::pair{platform::RuntimePlatform::Android, 0u},
                                     std::pair{platform::RuntimePlatform::Other, 0u},
                                     std::pair{platform::RuntimePlatform::IPhonePlayer, 1u}}) {
        platform::DevicePlatform::Current().SetPlatform(kind);
        m_manager->RequestAppTrackingTransparency();
        EXPECT_EQ(m_prompt.requests(), asked);
    }
    EXPECT_TRUE(m_manager->IsAppTrackingTransparencyAccepted());
}

}  // namespace
