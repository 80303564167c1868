/*
 * Checks the game record by its wire bytes, its round trip and the callbacks it runs when its
 * state changes. The Record helper gives every test the same fleet, timestamp and collision flag,
 * so only state and map vary. Serialize's bytes go back in through Deserialize, which announces a
 * new state through the same callback list as SetState.
 */
#include "net/records/network_game_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using State = NetworkGameState;

NetworkGameInfo Record(const State state, const std::string& mapName) {
    NetworkGameInfo record;
    record.SetState(state);
    record.SetMapName(mapName);
    record.SetFleetId("fleet-1");
    record.SetServerGameStartTimestamp(3.5f);
    record.SetPlayerCollisionEnabled(true);
    return record;
}

TEST(GameRecord, WireFormIsStateMapTimestampFleetAndCollision) {
    // 3.5f is 0x40600000, which the little-endian order writes as 0, 0, 0x60, 0x40. Both strings
    // carry one length byte before their characters.
    const Bytes expected{3, 2, 'M', '1', 0, 0, 0x60, 0x40, 7, 'f', 'l', 'e', 'e', 't', '-', '1', 1};
    EXPECT_EQ(Record(State::StartingGame, "M1").Serialize(), expected);
}

TEST(GameRecord, RoundTripRestoresEveryField) {
    NetworkGameInfo read;
    ASSERT_TRUE(read.Deserialize(Record(State::InGame, "City").Serialize()));
    EXPECT_EQ(read.state(), State::InGame);
    EXPECT_EQ(read.mapName(), "City");
    EXPECT_EQ(read.fleetId(), "fleet-1");
    EXPECT_EQ(read.serverGameStartTimestamp(), 3.5f);
    EXPECT_TRUE(read.playerCollisionEnabled());
}

TEST(GameRecord, CallbacksRunOnlyWhenTheStateDiffersFromTheLastAnnounced) {
    NetworkGameInfo record;
    std::vector<State> announced;
    record.OnNetworkGameStateChanged().Add([&](const State state) { announced.push_back(state); });
    // A fresh record already counts Initializing as announced, so this call adds nothing to the
    // list.
    record.SetState(State::Initializing);
    record.SetState(State::WaitingPlayers);
    record.SetState(State::WaitingPlayers);
    // The state repeats, so no callback runs, yet the new map name must still be taken over.
    ASSERT_TRUE(record.Deserialize(Record(State::WaitingPlayers, "Other map").Serialize()));
    EXPECT_EQ(record.mapName(), "Other map");
    ASSERT_TRUE(record.Deserialize(Record(State::InGame, "Other map").Serialize()));
    EXPECT_EQ(announced, (std::vector<State>{State::WaitingPlayers, State::InGame}));
}

TEST(GameRecord, StateIsAppliedBeforeTheOtherFieldsOfTheSameRecord) {
    NetworkGameInfo record;
    record.SetMapName("Before");
    std::string mapSeen;
    record.OnNetworkGameStateChanged().Add([&](State) { mapSeen = record.mapName(); });
    ASSERT_TRUE(record.Deserialize(Record(State::StartingGame, "After").Serialize()));
    EXPECT_EQ(mapSeen, "Before");
    EXPECT_EQ(record.mapName(), "After");
}

TEST(GameRecord, StateChangedInsideTheCallbackBecomesTheLastState) {
    NetworkGameInfo record;
    std::vector<State> announced;
    record.OnNetworkGameStateChanged().Add([&](const State state) {
        announced.push_back(state);
        // The nested call runs this callback again with GameAborted, where the condition is false
        // and the recursion ends.
        if (state == State::GameOver) record.SetState(State::GameAborted);
    });
    record.SetState(State::GameOver);
    EXPECT_EQ(record.state(), State::GameAborted);
    // The nested change was announced as well, and the outer one leaves the last state at it.
    EXPECT_EQ(announced, (std::vector<State>{State::GameOver, State::GameAborted}));
    record.SetState(State::GameAborted);
    EXPECT_EQ(announced.size(), 2u);
}

TEST(GameRecord, MalformedRecordChangesNothing) {
    NetworkGameInfo record = Record(State::WaitingPlayers, "Kept");
    int calls = 0;
    record.OnNetworkGameStateChanged().Add([&](State) { ++calls; });
    Bytes truncated = Record(State::InGame, "New").Serialize();
    // Only the final collision byte is lost, so state and map are still readable and must
    // nevertheless not be applied.
    truncated.pop_back();
    Bytes badState = Record(State::InGame, "New").Serialize();
    badState[0] = 7;
    for (const Bytes& bytes : {truncated, badState, Bytes{}}) {
        EXPECT_FALSE(record.Deserialize(bytes));
        EXPECT_EQ(record.state(), State::WaitingPlayers);
        EXPECT_EQ(record.mapName(), "Kept");
    }
    EXPECT_EQ(calls, 0);
}

}  // namespace
