/*
 * Exercises the games service that works on the local machine: saved games kept as files,
 * achievements and posted scores. A saved game is opened by name, which yields metadata that later
 * serves as the handle for reading or committing, and a commit uses that handle up. Callers must
 * have initialized the service with saved games enabled and be signed in, which the fixture does
 * for each test. The fixture's helpers turn the callback interface into plain return values.
 */
#include "platform/games/local_games_service.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/paths.h"
#include "engine/time/clock.h"
#include "support/temp_folder.h"

namespace {

using platform::LocalGamesService;
using platform::SavedGameMetadata;
using platform::SavedGameRequestStatus;
using Bytes = std::vector<std::uint8_t>;

class LocalGamesServiceTest : public ::testing::Test {
protected:
    LocalGamesServiceTest() {
        m_games.Initialize({.enableSavedGames = true, .achievements = {}});
        m_games.SignIn(false, {});
    }
    // The test clock is set through a static call and would otherwise stay fixed for later tests.
    ~LocalGamesServiceTest() override { engine::Clock::ClearUtcNowForTests(); }

    struct Opened {
        SavedGameRequestStatus status;
        SavedGameMetadata game;
    };
    Opened Open(const std::string& name) {
        // Starting from InternalError makes a callback that never ran look like a failure. The
        // callback writes to a local by reference, so it has to run before OpenSavedGame returns;
        // Commit and Read rely on the same.
        Opened opened{SavedGameRequestStatus::InternalError, {}};
        m_games.OpenSavedGame(name, [&opened](SavedGameRequestStatus status, const SavedGameMetadata& game) {
            opened = {status, game};
        });
        return opened;
    }
    // The play time is in milliseconds. Leaving out the cover means the stored one is kept, not
    // that it is removed.
    SavedGameRequestStatus Commit(const SavedGameMetadata& game, const Bytes& bytes, const std::int64_t played,
                                  std::optional<Bytes> cover = std::nullopt) {
        SavedGameRequestStatus result = SavedGameRequestStatus::InternalError;
        m_games.CommitSavedGame(game, {played, "desc", std::move(cover)}, bytes,
                                [&result](SavedGameRequestStatus status, const SavedGameMetadata&) { result = status; });
        return result;
    }
    std::pair<SavedGameRequestStatus, Bytes> Read(const SavedGameMetadata& game) {
        std::pair<SavedGameRequestStatus, Bytes> read{SavedGameRequestStatus::InternalError, {}};
        m_games.ReadSavedGame(game, [&read](SavedGameRequestStatus status, const Bytes& bytes) { read = {status, bytes}; });
        return read;
    }

    // The order of these members matters: the folder must exist before its path is used, and the
    // path must be redirected before the service is built. Destruction runs the other way round.
    test::TempFolder m_folder;
    engine::Paths::Scope m_scope{engine::Paths::Folder::PersistentData, m_folder.path()};
    LocalGamesService m_games;
};

TEST_F(LocalGamesServiceTest, CommittedSavedGameIsKeptInFilesAndReadsBackInANewService) {
    // With the clock fixed, the stored modification time can be compared exactly with
    // UtcNowTicks() further down.
    engine::Clock::SetUtcNowForTests(*engine::Clock::TicksFromDateTime({2027, 3, 4, 5, 6, 7}));
    const Opened first = Open("Slot_1");
    ASSERT_EQ(first.status, SavedGameRequestStatus::Success);
    EXPECT_TRUE(first.game.isOpen);
    // Opening a name that has never been committed succeeds and gives an open game with a
    // modification time of 0.
    EXPECT_EQ(first.game.lastModifiedTicks, 0);
    ASSERT_EQ(Commit(first.game, {1, 2, 3}, 4200, Bytes{0x89, 'P'}), SavedGameRequestStatus::Success);
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("SavedGames/Slot_1.bin")));
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("SavedGames/Slot_1.json")));

    // A second service shares no memory with the first, so what it returns must have come from the
    // two files.
    LocalGamesService again;
    again.Initialize({.enableSavedGames = true, .achievements = {}});
    again.SignIn(false, {});
    SavedGameMetadata game;
    again.OpenSavedGame("Slot_1", [&game](SavedGameRequestStatus, const SavedGameMetadata& opened) { game = opened; });
    EXPECT_EQ(game.description, "desc");
    EXPECT_EQ(game.totalTimePlayedMilliseconds, 4200);
    EXPECT_EQ(game.lastModifiedTicks, engine::Clock::UtcNowTicks());
    EXPECT_EQ(game.coverImage, (Bytes{0x89, 'P'}));
    Bytes bytes;
    again.ReadSavedGame(game, [&bytes](SavedGameRequestStatus, const Bytes& read) { bytes = read; });
    EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
}

TEST_F(LocalGamesServiceTest, ACommitClosesTheSavedGameAndKeepsTheCoverWhenNoneIsGiven) {
    const Opened first = Open("Slot");
    ASSERT_EQ(Commit(first.game, {1}, 10, Bytes{7}), SavedGameRequestStatus::Success);
    // The handle is a const copy that the commit could not change, so it is the service that knows
    // the game has been closed. Committing or reading again needs a new Open.
    EXPECT_EQ(Commit(first.game, {2}, 20), SavedGameRequestStatus::BadInputError);
    EXPECT_EQ(Read(first.game).first, SavedGameRequestStatus::BadInputError);
    const Opened second = Open("Slot");
    ASSERT_EQ(Commit(second.game, {2}, 20), SavedGameRequestStatus::Success);
    // The second commit gave no cover, so the {7} from the first one is still there.
    EXPECT_EQ(Open("Slot").game.coverImage, Bytes{7});
}

TEST_F(LocalGamesServiceTest, ConflictingVersionWithTheLongerPlayTimeWins) {
    const Opened first = Open("Slot");
    ASSERT_EQ(Commit(first.game, {1}, 1000), SavedGameRequestStatus::Success);
    struct Case {
        std::int64_t otherPlayed;
        Bytes expected;
    };
    // The stored version has 1000 ms. Against 500 it stays and reads {1}; against 5000 the other
    // version wins and reads {9}. The order counts, because the second case replaces what is
    // stored.
    for (const Case& c : {Case{500, {1}}, Case{5000, {9}}}) {
        SavedGameMetadata other;
        other.filename = "Slot";
        other.totalTimePlayedMilliseconds = c.otherPlayed;
        // The conflict is only queued here and is settled by the next Open.
        m_games.AddConflictingVersion({other, {9}});
        const Opened opened = Open("Slot");
        EXPECT_EQ(Read(opened.game).second, c.expected) << c.otherPlayed;
    }
    // No conflict is waiting any more, so this shows that the winner was stored and not just
    // returned once.
    EXPECT_EQ(Open("Slot").game.totalTimePlayedMilliseconds, 5000);
}

TEST_F(LocalGamesServiceTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // Covers an empty name, a path upwards, a subfolder, a leading dot and a name of 101
    // characters.
    for (const std::string& name : std::vector<std::string>{"", "../escape", "a/b", ".hidden", std::string(101, 'a')}) {
        EXPECT_EQ(Open(name).status, SavedGameRequestStatus::BadInputError) << name;
    }
    // From the SavedGames folder, "../escape" would lead to this place in the parent folder.
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("escape.bin")));
}

TEST_F(LocalGamesServiceTest, SavedGameRequestsFailSignedOutUnconfiguredOrScripted) {
    m_games.SignOut();
    EXPECT_EQ(Open("Slot").status, SavedGameRequestStatus::AuthenticationError);
    m_games.SignIn(false, {});
    // Initializing again replaces the settings but keeps the player signed in: the Open further
    // down succeeds without another SignIn.
    m_games.Initialize({.enableSavedGames = false, .achievements = {}});
    EXPECT_EQ(Open("Slot").status, SavedGameRequestStatus::InternalError);
    m_games.Initialize({.enableSavedGames = true, .achievements = {}});
    // The scripted status applies to the read step alone, so the Open still succeeds and only the
    // Read times out.
    m_games.SetStatus(LocalGamesService::Step::Read, SavedGameRequestStatus::TimeoutError);
    const Opened opened = Open("Slot");
    ASSERT_EQ(opened.status, SavedGameRequestStatus::Success);
    EXPECT_EQ(Read(opened.game).first, SavedGameRequestStatus::TimeoutError);
}

TEST_F(LocalGamesServiceTest, UnreadableMetadataFailsTheOpen) {
    // A valid commit first makes sure that the metadata file exists and that only its text is at
    // fault afterwards.
    ASSERT_EQ(Commit(Open("Slot").game, {1}, 1), SavedGameRequestStatus::Success);
    // The three texts fail at different stages: parsing the JSON, finding a description of the
    // right type, and decoding the cover.
    for (const char* text : {"not json", R"({"description":1})", R"({"description":"d","totalTimePlayedMilliseconds":1,"lastModifiedTicks":1,"coverImage":"%%"})"}) {
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and the file closed before Open reads it.
        std::ofstream(m_folder.File("SavedGames/Slot.json"), std::ios::trunc) << text;
        EXPECT_EQ(Open("Slot").status, SavedGameRequestStatus::InternalError) << text;
    }
}

TEST_F(LocalGamesServiceTest, AchievementsKeepTheirPercentageAndCompletion) {
    m_games.DefineAchievement("standard");
    // Ten steps with two already done: the single increment below makes 3 of 10, hence 30.0
    // percent and not yet completed.
    m_games.DefineAchievement("steps", 10, 2);
    std::vector<bool> answers;
    const auto record = [&answers](bool success) { answers.push_back(success); };
    m_games.ReportProgress("standard", 100.0, record);
    m_games.IncrementAchievement("steps", 1, record);
    m_games.IncrementAchievement("standard", 1, record);  // not incremental
    m_games.ReportProgress("unknown", 100.0, record);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(m_games.achievement("standard")->completed);
    EXPECT_DOUBLE_EQ(m_games.achievement("steps")->percentCompleted, 30.0);
    EXPECT_FALSE(m_games.achievement("steps")->completed);
    std::vector<platform::AchievementRecord> loaded;
    m_games.LoadAchievements([&loaded](const auto& records) { loaded = records; });
    // Only the two defined achievements are listed; the failed report for "unknown" did not create
    // one.
    EXPECT_EQ(loaded.size(), 2u);

    m_games.SignOut();
    // When signed out the callback still runs, but with an empty list, which overwrites the two
    // records loaded before.
    m_games.LoadAchievements([&loaded](const auto& records) { loaded = records; });
    EXPECT_TRUE(loaded.empty());
    m_games.IncrementAchievement("steps", 1, record);
    EXPECT_FALSE(answers.back());
}

TEST_F(LocalGamesServiceTest, TheConfigurationDeclaresTheAchievementsAndKeepsTheirProgressOnALaterSetUp) {
    // The number is the step count. With 0 the achievement is a standard one that takes
    // ReportProgress, while 10 makes each increment worth 10 percent.
    m_games.Initialize({.achievements = {{"standard", 0}, {"levels", 10}, {"", 3}}});
    std::vector<bool> answers;
    const auto record = [&answers](bool success) { answers.push_back(success); };
    m_games.IncrementAchievement("levels", 1, record);
    m_games.ReportProgress("standard", 100.0, record);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_FALSE(m_games.achievement("").has_value()) << "an empty id declares nothing";

    // This list repeats one achievement and omits the other. The repeated one is not reset, and
    // the omitted one keeps its completion.
    m_games.Initialize({.achievements = {{"levels", 10}}});
    EXPECT_DOUBLE_EQ(m_games.achievement("levels")->percentCompleted, 10.0);
    EXPECT_TRUE(m_games.achievement("standard")->completed);
}

TEST_F(LocalGamesServiceTest, ScoresAreRecordedOnlyWhileSignedIn) {
    std::vector<bool> answers;
    m_games.ReportScore(523, "board", [&answers](bool success) { answers.push_back(success); });
    m_games.SignOut();
    m_games.ReportScore(900, "board", [&answers](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // The refused score of 900 must leave no trace, so only 523 is listed.
    ASSERT_EQ(m_games.postedScores().size(), 1u);
    EXPECT_EQ(m_games.postedScores()[0], (std::pair<std::string, std::int64_t>{"board", 523}));
}

}  // namespace
