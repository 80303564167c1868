/*
 * Checks how the social manager signs in and out, remembers the outcome between starts, and passes
 * screens, scores and saved games to the games service. Two stored flags decide whether a start
 * tries to sign in at all: one marks the first start, the other the last known sign-in state. The
 * local service records every request, so the tests can tell a refused sign-in from one that was
 * never attempted. Most saved-game calls need a sign-in first and stay silent without one.
 */
#include "services/social/social_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/time/clock.h"
#include "foundation/prefs/file_player_prefs.h"
#include "services/social/gpgs_authentication.h"
#include "social_world.h"

namespace {

using platform::SavedGameRequestStatus;
using platform::SelectUIStatus;

class SocialManagerTest : public test::SocialWorld {
protected:
    // Some tests freeze the static clock, so it is released after each one.
    ~SocialManagerTest() override { engine::Clock::ClearUtcNowForTests(); }
};

TEST_F(SocialManagerTest, CreationInitialisesTheServiceWithSavedGamesOnce) {
    SocialManager& manager = Manager();
    EXPECT_TRUE(manager.isInitialized());
    ASSERT_TRUE(m_games.configuration().has_value());
    EXPECT_TRUE(m_games.configuration()->enableSavedGames);
    EXPECT_FALSE(m_games.configuration()->debugLogging);
    EXPECT_EQ(m_events.initialized, 1);
    // A second call hands back the same object, and the initialised count below stays at 1.
    EXPECT_EQ(&Manager(), &manager);
    EXPECT_EQ(m_events.initialized, 1);
}

// An unset optional means that the key is absent from the preferences, which is not the same as a
// stored 0: an absent first-start flag counts as a first start.
struct FirstAuthenticateCase {
    const char* name;
    std::optional<int> firstLogin;
    std::optional<int> playerIsLogged;
    bool accepts;
    bool tried;
    bool answer;
    int storedLogged;  // -1: not stored
};

class FirstAuthenticateTest : public SocialManagerTest, public ::testing::WithParamInterface<FirstAuthenticateCase> {};

TEST_P(FirstAuthenticateTest, TriesOnlyOnTheFirstStartOrAfterASuccessfulSignIn) {
    const FirstAuthenticateCase& c = GetParam();
    if (c.firstLogin) FilePlayerPrefs::SetInt(SocialManager::m_firstLoginId, *c.firstLogin);
    if (c.playerIsLogged) FilePlayerPrefs::SetInt(SocialManager::m_playerIsLogged, *c.playerIsLogged);
    m_games.SetAccepts(c.accepts);
    std::vector<bool> answers;
    Manager().FirstAuthenticate([&answers](bool success) { answers.push_back(success); });

    // The callback is answered exactly once in every case, including those where no sign-in is
    // attempted.
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    // The start's sign-in shows no dialog.
    EXPECT_EQ(m_games.requests(), std::vector<bool>(c.tried ? 1 : 0, true));
    // The first-start flag ends at 0 whatever happened, so a failed first attempt is not repeated
    // as if it were the first.
    EXPECT_EQ(FilePlayerPrefs::GetInt(SocialManager::m_firstLoginId, -1), 0);
    // The sign-in flag is rewritten only when an attempt was made. With a stored 2 and no attempt
    // it stays 2, and when absent it stays absent and reads as the fallback -1.
    EXPECT_EQ(FilePlayerPrefs::GetInt(SocialManager::m_playerIsLogged, -1), c.storedLogged);
    EXPECT_EQ(m_events.logged, c.answer ? 1 : 0);
    EXPECT_EQ(Manager().authenticated(), c.answer);
}

// The first-start flag wins over the other one: with 1 and 0 stored, a sign-in is tried. After
// that only a sign-in flag of exactly 1 leads to an attempt.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstAuthenticateTest,
    ::testing::Values(FirstAuthenticateCase{"FirstLaunchSucceeds", std::nullopt, std::nullopt, true, true, true, 1},
                      FirstAuthenticateCase{"FirstLaunchFails", std::nullopt, std::nullopt, false, true, false, 0},
                      FirstAuthenticateCase{"FirstFlagStoredTrue", 1, 0, true, true, true, 1},
                      FirstAuthenticateCase{"LoggedLastTime", 0, 1, true, true, true, 1},
                      FirstAuthenticateCase{"LoggedLastTimeRefusedNow", 0, 1, false, true, false, 0},
                      FirstAuthenticateCase{"SignedOutLastTime", 0, 0, true, false, false, 0},
                      FirstAuthenticateCase{"NeverLogged", 0, std::nullopt, true, false, false, -1},
                      FirstAuthenticateCase{"FlagOtherThanOneReadsFalse", 0, 2, true, false, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialManagerTest, AFailedFirstSignInMeansTheNextStartTriesNothing) {
    m_games.SetAccepts(false);
    Manager().FirstAuthenticate({});
    // The service would accept now, but the first failure stored 0 in both flags, so the second
    // start answers false without asking. The request count stays at 1.
    m_games.SetAccepts(true);
    std::optional<bool> answer;
    Manager().FirstAuthenticate([&answer](bool success) { answer = success; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(m_games.requests().size(), 1u);
}

TEST_F(SocialManagerTest, SignoutClearsTheFlagSoTheNextStartDoesNotSignIn) {
    Manager().FirstAuthenticate({});
    ASSERT_TRUE(Manager().authenticated());
    EXPECT_EQ(Manager().localUserName(), "Local Player");
    Manager().Signout();
    EXPECT_FALSE(Manager().authenticated());
    EXPECT_EQ(Manager().localUserName(), "");
    EXPECT_EQ(FilePlayerPrefs::GetInt(SocialManager::m_playerIsLogged, -1), 0);
    EXPECT_EQ(m_events.signedOut, 1);
    Manager().FirstAuthenticate({});
    // The single request is the one from before the sign-out; this last start adds none.
    EXPECT_EQ(m_games.requests().size(), 1u);
}

TEST_F(SocialManagerTest, ScreensSignInFirstAndShowOnlyWhenThatSucceeds) {
    m_games.SetAccepts(false);
    Manager().ShowAchievementsUI();
    Manager().ShowLeaderboardUI("board");
    EXPECT_TRUE(m_games.shownScreens().empty());
    // Each refused screen call made its own attempt, and neither opened a screen.
    EXPECT_EQ(m_games.requests().size(), 2u);
    m_games.SetAccepts(true);
    Manager().ShowLeaderboardUI("board");
    Manager().ShowAchievementsUI();
    EXPECT_EQ(m_games.shownScreens(), (std::vector<std::string>{"leaderboard board", "achievements"}));
    // Three requests for four calls: two were refused, the third succeeded, and the last screen
    // found the player already signed in. False means that the request was not silent.
    EXPECT_EQ(m_games.requests(), (std::vector<bool>{false, false, false})) << "the screens ask with the dialog";
}

TEST_F(SocialManagerTest, ReportScorePostsToTheBoardAndAnswers) {
    Manager().Authenticate({});
    std::optional<bool> answer;
    Manager().ReportScore(523, "top", [&answer](bool success) { answer = success; });
    EXPECT_EQ(answer, true);
    ASSERT_EQ(m_games.postedScores().size(), 1u);
    EXPECT_EQ(m_games.postedScores()[0].second, 523);
}

TEST_F(SocialManagerTest, OpenSaveStateDoesNothingWhileSignedOut) {
    int calls = 0;
    Manager().OpenSaveState([&calls](SavedGameRequestStatus, const platform::SavedGameMetadata&) { ++calls; });
    // While signed out the callback is dropped, not called with an error, so a caller must not
    // wait for an answer.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(m_games.openedNames().empty());
    Manager().Authenticate({});
    Manager().OpenSaveState([&calls](SavedGameRequestStatus status, const platform::SavedGameMetadata& game) {
        ++calls;
        EXPECT_EQ(status, SavedGameRequestStatus::Success);
        EXPECT_EQ(game.filename, "Zorvik_Save_State");
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(SocialManagerTest, PickerListsFiveWithoutCreateAndWithDeleteAndPassesItsStatus) {
    Manager().Authenticate({});
    m_games.SetPickerStatus(SelectUIStatus::SavedGameSelected);
    std::optional<SelectUIStatus> status;
    Manager().ShowSelectSavedGameUI([&status](SelectUIStatus answer) { status = answer; });
    EXPECT_EQ(status, SelectUIStatus::SavedGameSelected);
    ASSERT_EQ(m_games.pickers().size(), 1u);
    EXPECT_FALSE(m_games.pickers()[0].title.empty());
    // The picker's limits are chosen by the manager, since the caller passes only a callback.
    EXPECT_EQ(m_games.pickers()[0].maxDisplayedSavedGames, 5);
    EXPECT_FALSE(m_games.pickers()[0].showCreateSaveUI);
    EXPECT_TRUE(m_games.pickers()[0].showDeleteSaveUI);
}

TEST_F(SocialManagerTest, LastDataSavedIsTheLocalDayOfTheLastSave) {
    Manager().Authenticate({});
    // Half past eleven at night UTC on 31 January is 00:30 on 1 February with the one-hour offset
    // set below, so a day taken from UTC would give the wrong date.
    engine::Clock::SetUtcNowForTests(*engine::Clock::TicksFromDateTime({2027, 1, 31, 23, 30, 0}));
    engine::Clock::SetLocalOffsetTicks(engine::Clock::kTicksPerHour);
    Inventory();
    Manager().SaveOnCloud();
    ASSERT_EQ(m_events.saves, std::vector<bool>{true});
    std::vector<std::string> days;
    Manager().GetLastDataSaved([&days](std::string day) { days.push_back(std::move(day)); });
    // The offset is static and the fixture's destructor clears only the frozen time, so it is put
    // back here.
    engine::Clock::SetLocalOffsetTicks(0);
    // The day comes before the month: 01-02 is the first of February.
    EXPECT_EQ(days, std::vector<std::string>{"01-02-2027"});
    Manager().Signout();
    Manager().GetLastDataSaved([&days](std::string day) { days.push_back(std::move(day)); });
    // After signing out the second request gets no answer, so the list still holds only the first
    // day.
    EXPECT_EQ(days.size(), 1u);
}

TEST_F(SocialManagerTest, TheSmallSignInComponentSignsInAndOutWithoutTheFlags) {
    auto* const authentication = m_world.CreateGameObject("GPGS")->AddComponent<ZK::GPGS::GPGSAuthentication>();
    std::optional<bool> answer;
    authentication->Authenticate([&answer](bool success) { answer = success; });
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(authentication->authenticated());
    authentication->Signout();
    EXPECT_FALSE(authentication->authenticated());
    // This component talks to the service directly and leaves the manager's stored flag alone, so
    // using it does not affect whether the next start signs in.
    EXPECT_FALSE(FilePlayerPrefs::HasKey(SocialManager::m_playerIsLogged));
    // Neither count can be negative, so a zero sum means that neither broadcast was sent.
    EXPECT_EQ(m_events.logged + m_events.signedOut, 0);
}

TEST_F(SocialManagerTest, TheCloudPlaceholderRemovesItselfAtOnce) {
    engine::GameObject* const object = m_world.CreateGameObject("ICloud");
    object->AddComponent<ZK::GPGS::InstantiateICloud>();
    // One step of the world is enough for the component to go; its game object stays and can still
    // be queried.
    m_world.Step();
    EXPECT_EQ(object->GetComponent<ZK::GPGS::InstantiateICloud>(), nullptr);
}

}  // namespace
