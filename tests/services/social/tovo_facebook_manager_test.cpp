/*
 * Checks the Facebook manager as a game sees it when the feature is switched off: its answers,
 * their timing, its session count, its delayed saves and its service registration. A test starts
 * the manager by creating it and stepping the world once, then calls it or broadcasts a game event
 * and steps further frames until the answer or save is due. The on/off switch is a static flag
 * that starting the manager clears, so tests that need it on set it after the start and clear it
 * again.
 */
#include "services/social/tovo_facebook_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/game_object.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "services/remote_config/firebase_remote_config_manager.h"
#include "../support/services_fixture.h"

namespace {

using ZK::Facebook::TovoFacebookManager;
using ZK::Facebook::TovoUserData;

// Records the base's local-data saves the manager asks for, also into `sink` when one is set (it
// outlives the probe).
class SaveProbe : public TovoFacebookManager {
    ENGINE_COMPONENT(SaveProbe)

public:
    std::vector<double> saveTimes;
    std::vector<double>* sink = nullptr;
    // Notes the world time before handing the callback on to the base, so the real save still runs
    // and answers its caller.
    void SaveLocalData(BoolCallback callback) override {
        saveTimes.push_back(gameObject().world().time().time);
        if (sink) sink->push_back(saveTimes.back());
        TovoFacebookManager::SaveLocalData(std::move(callback));
    }
};

class TovoFacebookManagerTest : public test::ServicesFixture {
protected:
    // Remote configuration is initialised and given a frame before a manager exists, because the
    // manager takes its switch and pop-up values from it when it starts.
    TovoFacebookManagerTest() {
        FirebaseRemoteConfigManager::Instance()->Initialize({});
        m_world.Step();
    }

    // A manager that has started.
    TovoFacebookManager* StartedManager() {
        TovoFacebookManager* manager = TovoFacebookManager::Instance();
        m_world.Step();
        return manager;
    }
    // The probe has to be in the world before Instance() is called: the cast holds only because
    // Instance() then returns the probe instead of making a plain manager.
    SaveProbe* StartedProbe() {
        m_world.CreateGameObject("Social")->AddComponent<SaveProbe>();
        return static_cast<SaveProbe*>(StartedManager());
    }
};

TEST_F(TovoFacebookManagerTest, StaysSwitchedOffWhateverTheRemoteSwitchSays) {
    // Only two keys get server values. The level pop-up numbers checked below, 3 and 0, therefore
    // come from elsewhere than the server.
    m_service.SetServerValues({{"facebook_active", "1"}, {"facebook_popup_mainmenu_sessions", "9"}});
    m_service.FetchAsync(std::chrono::seconds(0), {});
    m_service.ActivateFetched();
    // Set to true beforehand so that the false read after the start shows that the start itself
    // cleared the flag.
    TovoFacebookManager::isFacebookActive = true;
    TovoFacebookManager* manager = StartedManager();
    EXPECT_FALSE(TovoFacebookManager::isFacebookActive);
    EXPECT_EQ(TovoFacebookManager::m_isFacebookActiveServer, 1);
    EXPECT_EQ(TovoFacebookManager::m_facebookPopupLevelsSessions, 3);
    EXPECT_EQ(TovoFacebookManager::m_facebookPopupLevelsPlaycount, 0);
    EXPECT_EQ(TovoFacebookManager::m_facebookPopupMainmenuSessions, 9);
    std::optional<bool> answer;
    manager->Login([&answer](bool logged) { answer = logged; });
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(TovoFacebookManager::IsFacebookPopUpAvailable(nullptr));
}

TEST_F(TovoFacebookManagerTest, EveryStartCountsOneSessionWithoutWritingTheFile) {
    TovoFacebookManager* first = StartedManager();
    EXPECT_EQ(TovoFacebookManager::GetFacebookSession(), 1);
    // Removing the first manager lets a second one start in the same world. The count goes from 1
    // to 2 because it is kept in the preferences, not in the manager.
    m_world.DestroyImmediate(&first->gameObject());
    m_world.CreateGameObject("Again")->AddComponent<TovoFacebookManager>();
    m_world.StepFrames(3);
    EXPECT_EQ(TovoFacebookManager::GetFacebookSession(), 2);
    // The stored file is read directly, past the values held in memory. If no file was written,
    // the text is empty and the key is absent as well.
    std::ifstream file(FilePlayerPrefs::GetPathToSave());
    const std::string saved{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(saved.find("FacebookSessionCount"), std::string::npos);
}

// One manager call with its expected answer. The call turns its own callback type into text, so
// bools, pointers and lists can share one table, and atOnce tells whether the answer arrives
// inside the call or on a later frame.
struct AnswerCase {
    const char* name;
    std::function<void(TovoFacebookManager&, std::function<void(std::string)>)> call;
    std::string answer;
    bool atOnce;
};

std::string Text(bool value) { return value ? "true" : "false"; }

const AnswerCase kAnswerCases[] = {
    {"Login", [](TovoFacebookManager& m, auto record) { m.Login([=](bool v) { record(Text(v)); }); }, "false", true},
    {"Share",
     [](TovoFacebookManager& m, auto record) { m.Share("u", "t", "d", nullptr, [=](bool v) { record(Text(v)); }); },
     "false", false},
    {"SaveLocalData", [](TovoFacebookManager& m, auto record) { m.SaveLocalData([=](bool v) { record(Text(v)); }); },
     "false", false},
    {"SetPlayerScore",
     [](TovoFacebookManager& m, auto record) { m.SetPlayerScore(10, [=](bool v) { record(Text(v)); }); }, "false",
     false},
    {"PublishFeed", [](TovoFacebookManager& m, auto record) { m.PublishFeed("hi", [=](bool v) { record(Text(v)); }); },
     "false", false},
    {"PublishPhoto",
     [](TovoFacebookManager& m, auto record) { m.PublishPhoto("hi", platform::MultipartForm(), [=](bool v) { record(Text(v)); }); },
     "false", false},
    {"PromptForPublish",
     [](TovoFacebookManager& m, auto record) { m.PromptForPublish([=](bool v) { record(Text(v)); }); }, "false", false},
    {"GetUserPicture sprite",
     [](TovoFacebookManager& m, auto record) {
         // Naming the callback type selects the sprite overload; the next case selects the texture
         // one. A null picture is recorded as "none".
         m.GetUserPicture("id", TovoFacebookManager::SpriteCallback([=](engine::Sprite* s) { record(s ? "some" : "none"); }));
     },
     "none", false},
    {"GetUserPicture texture",
     [](TovoFacebookManager& m, auto record) {
         m.GetUserPicture("id",
                          TovoFacebookManager::TextureCallback([=](engine::Texture2D* t) { record(t ? "some" : "none"); }));
     },
     "none", false},
    {"GetUserFriendsData",
     [](TovoFacebookManager& m, auto record) {
         // The answer is the number of friends, so "0" means that the callback ran with an empty
         // list.
         m.GetUserFriendsData([=](const std::vector<TovoUserData>& friends) { record(std::to_string(friends.size())); });
     },
     "0", false},
};

TEST_F(TovoFacebookManagerTest, SwitchedOffAnswersComeAtOnceOrExactlyOneFrameLater) {
    TovoFacebookManager* manager = StartedManager();
    for (const AnswerCase& c : kAnswerCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> answers;
        // The callback holds a reference to this round's vector, so the answer has to arrive
        // during the steps below, before the vector is destroyed.
        c.call(*manager, [&answers](std::string answer) { answers.push_back(std::move(answer)); });
        EXPECT_EQ(answers.size(), c.atOnce ? 1u : 0u);
        m_world.Step();
        // The extra frames give a repeated answer time to appear, and the comparison with a
        // one-element vector would then fail.
        m_world.StepFrames(3);
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
    }
}

TEST_F(TovoFacebookManagerTest, TheBaseLoginAnswersFalseOneFrameLater) {
    TovoFacebookManager* manager = StartedManager();
    // Has to follow the start, which clears the flag. With the flag on, Login no longer answers
    // within the call but a frame later.
    TovoFacebookManager::isFacebookActive = true;
    std::optional<bool> answer;
    manager->Login([&answer](bool logged) { answer = logged; });
    // An optional tests as true when it holds a value, so this checks that no answer has come yet,
    // not that the answer was false.
    EXPECT_FALSE(answer);
    m_world.Step();
    EXPECT_EQ(answer, false);
    // The flag is static and outlives this test's world, so it is put back by hand.
    TovoFacebookManager::isFacebookActive = false;
}

TEST_F(TovoFacebookManagerTest, AnswersAsASignedOutUser) {
    const TovoFacebookManager* manager = StartedManager();
    EXPECT_FALSE(manager->initialized());
    EXPECT_FALSE(manager->isPlayerLogged());
    EXPECT_FALSE(manager->HavePublishActions());
    EXPECT_EQ(manager->localUser(), nullptr);
    EXPECT_EQ(manager->userLocalId(), "");
}

TEST_F(TovoFacebookManagerTest, LogoutClearsTheAutomaticLoginAndLoginOnceReadsTheFirstLoginMark) {
    TovoFacebookManager* manager = StartedManager();
    FilePlayerPrefs::SetInt("IsLoggedInFacebook", 1);
    manager->Logout();
    // The default of -1 tells a stored 0 apart from a key that Logout removed or never wrote.
    EXPECT_EQ(FilePlayerPrefs::GetInt("IsLoggedInFacebook", -1), 0);
    EXPECT_FALSE(TovoFacebookManager::LoginOnce());
    FilePlayerPrefs::SetInt("FacebookLogin", 2);
    EXPECT_TRUE(TovoFacebookManager::LoginOnce());
}

// Two broadcasts lead to two saves; they are not merged into one. At 60 frames a second, 59 frames
// are about 0.983 s, still short of the delay, and 61 frames are about 1.017 s, just past it.
TEST_F(TovoFacebookManagerTest, EndlessGameOversAndMissionUnlocksSaveLocalDataOneSecondLater) {
    SaveProbe* probe = StartedProbe();
    const double start = m_world.time().time;
    Messenger::Broadcast(TovoEvent::GameStateEvents::GameOver);
    // The type is spelled out because a bare nullptr has its own type, not Level*, and the message
    // has to carry a Level*.
    Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionUnlocked, nullptr);
    m_world.StepFrames(59);
    EXPECT_TRUE(probe->saveTimes.empty());
    m_world.StepFrames(2);
    ASSERT_EQ(probe->saveTimes.size(), 2u);
    EXPECT_GE(probe->saveTimes[0] - start, 1.0);
    EXPECT_LT(probe->saveTimes[0] - start, 1.0 + 2.0 / 60.0);
}

TEST_F(TovoFacebookManagerTest, GameOversOutsideEndlessModeSaveNothing) {
    SaveProbe* probe = StartedProbe();
    Configuration::LoadValues();
    // The mode is set once the values are loaded, so Mission is in force when the game over
    // arrives. The 120 frames that follow are two seconds, twice the save delay.
    Configuration::SetCurrentGameMode(GameMode::Mission);
    Messenger::Broadcast(TovoEvent::GameStateEvents::GameOver);
    m_world.StepFrames(120);
    EXPECT_TRUE(probe->saveTimes.empty());
}

TEST_F(TovoFacebookManagerTest, ADestroyedManagerNoLongerListens) {
    SaveProbe* probe = StartedProbe();
    std::vector<double> saves;
    // The probe's own list dies with it, so the saves are also collected in a vector that survives
    // the destruction.
    probe->sink = &saves;
    m_world.DestroyImmediate(&probe->gameObject());
    Messenger::Broadcast(TovoEvent::GameStateEvents::GameOver);
    Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionUnlocked, nullptr);
    m_world.StepFrames(120);
    EXPECT_TRUE(saves.empty());
}

// The manager is registered as the world's social login service while it exists. The query answers
// false with no manager, follows the static flag while there is one, and loses the registration
// when the object is destroyed.
TEST_F(TovoFacebookManagerTest, TheSocialLoginQueryFollowsTheManagerWhileItLives) {
    EXPECT_FALSE(ZK::Store::SocialLogin::IsActive()) << "no manager yet";
    TovoFacebookManager* const manager = StartedManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(m_world.services().Find<ZK::Store::ISocialLogin>(), manager);
    EXPECT_FALSE(ZK::Store::SocialLogin::IsActive()) << "switched off";
    TovoFacebookManager::isFacebookActive = true;
    EXPECT_TRUE(ZK::Store::SocialLogin::IsActive());
    TovoFacebookManager::isFacebookActive = false;
    m_world.DestroyImmediate(&manager->gameObject());
    EXPECT_EQ(m_world.services().Find<ZK::Store::ISocialLogin>(), nullptr);
}

}  // namespace
