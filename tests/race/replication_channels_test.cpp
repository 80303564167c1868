/*
 * Tests the smaller message channels of a networked race: path progress, input commands, the
 * request to start logging and the spawn table, plus the debug view of the session. Three peers
 * each have a world of their own, and a test reaches a runner by world index and player index.
 * Code that acts for a peer runs inside a scope on that peer's world. Messages are either handed
 * straight to a receiver or sent and carried over by stepping all the worlds. Many cases check
 * that a message is dropped, so they compare the state before and after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debug_gui/recording_debug_gui.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/codec/binary_writer.h"
#include "net/codec/path_progress_message.h"
#include "race/sync/character_multiplayer_input.h"
#include "race/sync/character_path_progress_synchronizer.h"
#include "race/sync/multiplayer_debug_listener.h"
#include "race/sync/multiplayer_input_listener.h"
#include "race/sync/multiplayer_session_visualizer.h"
#include "race/sync/network_player_spawner.h"
#include "run/runner/input_listener.h"
#include "runner_sync_race.h"

namespace {

using test::Bytes;


// The race of the runner sync tests without latency, with a component added to a runner.
class Channels : public test::RunnerSyncRace {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that the race is already built without latency.
        latency = false;
        RunnerSyncRace::SetUp();
    }
    // Adds a component to one player's runner as seen in world i only. The other worlds have their
    // own copy of that runner, and a test that needs the component there attaches it again.
    template <class T>
    T* Attach(const std::size_t i, const std::size_t player) {
        const engine::World::Scope scope(Of(i));
        T* const component = Runner(i, player).gameObject().AddComponent<T>();
        return component;
    }
    // Puts a component that belongs to no runner on a new object in world i. The type name is just
    // a label for the object.
    template <class T>
    T* Place(const std::size_t i) {
        const engine::World::Scope scope(Of(i));
        return Of(i).CreateGameObject(typeid(T).name())->AddComponent<T>();
    }
};

TEST_F(Channels, PathProgressIsAppliedOnlyByTheOwnersPeerAndEqualNumbersApplyAgain) {
    std::array<CharacterPathProgressSynchronizer*, 3> syncs{};
    for (std::size_t i = 0; i < 3; ++i) {
        syncs[i] = Attach<CharacterPathProgressSynchronizer>(i, kRunner);
        syncs[i]->SetClientId(peers[kRunner]->id());
        syncs[i]->SetSharedMessageId("progress");
    }
    StepAll();
    const struct {
        const char* name;
        std::size_t world;
        std::uint32_t number;
        float distance;
        // A negative value means that the runner must stay at the distance it had before the
        // message.
        float expected;
    } cases[] = {
        {"owner's peer", kOwnerWorld, 3, 40.0f, 40.0f},
        {"same number again", kOwnerWorld, 3, 50.0f, 50.0f},
        {"smaller number", kOwnerWorld, 2, 60.0f, 50.0f},
        {"another client", kOtherWorld, 4, 70.0f, -1.0f},
        {"the host", kHost, 4, 80.0f, -1.0f},
    };
    // The rows share state and depend on their order. Number 3 moves the runner to 40, the same
    // number moves it on to 50, and number 2 is then older than the stored 3, so the 60 is
    // dropped. The last two rows carry the newer number 4 and still change nothing, since those
    // worlds do not belong to the runner's owner.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const engine::World::Scope scope(Of(row.world));
        const float before = Runner(row.world, kRunner).currentDistance();
        Bytes bytes;
        KxMultiplayer::WritePathProgressMessage({row.number, row.distance, 1.0f}, bytes);
        syncs[row.world]->OnNetworkMessageReceived("", bytes);
        EXPECT_FLOAT_EQ(Runner(row.world, kRunner).currentDistance(), row.expected < 0 ? before : row.expected);
    }
    Bytes shortBody;
    KxMultiplayer::WritePathProgressMessage({9, 99.0f, 1.0f}, shortBody);
    // The number 9 would be new enough, so only the missing byte can keep the stored number at 3.
    shortBody.pop_back();
    const engine::World::Scope scope(Of(kOwnerWorld));
    syncs[kOwnerWorld]->OnNetworkMessageReceived("", shortBody);
    EXPECT_EQ(syncs[kOwnerWorld]->timeStamp(), 3u) << "a short body changes nothing";
}

TEST_F(Channels, TheHostSendsPathProgressEveryHalfSecondFromNumberOne) {
    auto* const sync = Attach<CharacterPathProgressSynchronizer>(kHost, kRunner);
    sync->SetSharedMessageId("progress");
    // Sixty frames cover two sends but not a third, so the exact list below checks the first
    // number as well as the pace.
    for (int frame = 0; frame < 60; ++frame) StepAll();
    std::vector<std::uint32_t> numbers;
    for (const auto& received : peers[kOwnerWorld]->entity.received) {
        // The peer receives other traffic of the race too, so only this channel's messages are
        // parsed.
        if (received.messageId != "progress") continue;
        const auto message = KxMultiplayer::ParsePathProgressMessage(received.payload);
        ASSERT_TRUE(message);
        numbers.push_back(message->number);
    }
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(Channels, InputBitsRunInOrderAndThePickupBitAlwaysRaisesItsEvent) {
    GoInGame();
    StepAll();
    std::vector<std::string> events;
    using Input = MultiplayerEvents::InputEvents;
    // Makes a callback that logs its name and the owner id it was given, so one list shows which
    // events were raised, for whom and in which order.
    const auto record = [&events](const char* name) {
        return Callback<std::string>::Bind(&events, [&events, name](std::string owner) { events.push_back(name + owner); });
    };
    const auto jumped = record("jump:");
    const auto crouched = record("crouch:");
    const auto left = record("left:");
    const auto used = record("pickup:");
    Messenger::AddListener(Input::Jumped, jumped);
    Messenger::AddListener(Input::Crouched, crouched);
    Messenger::AddListener(Input::MovedLeft, left);
    Messenger::AddListener(MultiplayerEvents::PickupEvents::PickupUsed, used);
    auto* const input = Attach<CharacterMultiplayerInput>(kHost, kRunner);
    input->SetClientId("l");
    StepAll();
    const engine::World::Scope scope(Of(kHost));
    input->ExcecuteCommand(16);
    // Two bits in one command: the jump is raised before the crouch.
    input->ExcecuteCommand(CharacterMultiplayerInput::Jump | CharacterMultiplayerInput::Crouch);
    Bytes other;
    KxMultiplayer::BinaryWriter writer(other);
    // The body is an owner id followed by one command byte. This input belongs to "l", so a
    // command for "zz" must add no event.
    writer.WriteString("zz");
    writer.WriteUInt8(4);
    input->OnNetworkMessageReceived("", other);
    // The callbacks write to the local list `events`, so they have to be gone before the test
    // returns.
    Messenger::RemoveListener(Input::Jumped, jumped);
    Messenger::RemoveListener(Input::Crouched, crouched);
    Messenger::RemoveListener(Input::MovedLeft, left);
    Messenger::RemoveListener(MultiplayerEvents::PickupEvents::PickupUsed, used);
    EXPECT_EQ(events, (std::vector<std::string>{"pickup:l", "jump:l", "crouch:l"}))
        << "a command for another owner id is ignored";
}

TEST_F(Channels, TheInputListenerActsOnlyForTheLocalClientAlsoFromReceivedCommands) {
    GoInGame();
    StepAll();
    auto* const own = Attach<MultiplayerInputListener>(kOwnerWorld, kRunner);
    own->SetClientId(peers[kRunner]->id());
    own->SetSharedMessageId("inputs");
    // Sits in the same world as `own` but on the runner of another peer's player, so it must not
    // steer it.
    auto* const foreign = Attach<MultiplayerInputListener>(kOwnerWorld, 2);
    foreign->SetClientId(peers[2]->id());
    foreign->SetSharedMessageId("inputs2");
    StepAll();
    const engine::World::Scope scope(Of(kOwnerWorld));
    const float ownLane = Runner(kOwnerWorld, kRunner).currentLane();
    const float foreignLane = Runner(kOwnerWorld, 2).currentLane();
    // Here the body is a bare command byte with no owner id; the listener's own client id decides
    // whether it acts. Command 1 moves the runner one lane to the left.
    own->OnNetworkMessageReceived("", Bytes{1});
    foreign->OnNetworkMessageReceived("", Bytes{2});
    // A direct call is refused as well, so the check for the local client does not depend on the
    // message path.
    foreign->MoveLeft();
    EXPECT_FLOAT_EQ(Runner(kOwnerWorld, kRunner).currentLane(), ownLane - 1.0f);
    EXPECT_FLOAT_EQ(Runner(kOwnerWorld, 2).currentLane(), foreignLane);
    // A refused jump stays pending until a crouch drops it.
    Runner(kOwnerWorld, kRunner).SetAllowJump(false);
    own->Jump();
    EXPECT_TRUE(own->jump());
    own->Crouch();
    EXPECT_FALSE(own->jump());
}

TEST_F(Channels, StartLoggingReachesTheHostsSynchronizerAndAClientIgnoresIt) {
    auto* const hostListener = Place<MultiplayerDebugListener>(kHost);
    auto* const asking = Place<MultiplayerDebugListener>(kOwnerWorld);
    auto* const other = Place<MultiplayerDebugListener>(kOtherWorld);
    StepAll();
    {
        const engine::World::Scope scope(Of(kOwnerWorld));
        asking->SendStartLogging(peers[2]->id());
        // An id that no player has must not start the logging of anyone.
        asking->SendStartLogging("nobody");
    }
    // The request has to travel from the asking client to the host, which takes some frames.
    for (int frame = 0; frame < 5; ++frame) StepAll();
    EXPECT_TRUE(Sync(kHost, 2).logging());
    EXPECT_TRUE(Sync(kOwnerWorld, 2).logging()) << "the asking client logs too";
    EXPECT_FALSE(Sync(kOtherWorld, 2).logging()) << "a client ignores the request";
    EXPECT_FALSE(Sync(kHost, kRunner).logging());
    // Starts with a different kind byte, followed by a length of 1 and one character of the
    // runner's id. The handler must turn it away by its kind.
    Bytes wrongKind{2, 1, static_cast<std::uint8_t>(peers[kRunner]->id()[0])};
    const engine::World::Scope scope(Of(kHost));
    hostListener->OnNetworkMessageReceived("", wrongKind);
    EXPECT_FALSE(Sync(kHost, kRunner).logging());
    (void)other;
}

TEST_F(Channels, TheSessionViewListsTheGameAndEveryPlayerAtAScaledFont) {
    auto* const view = Place<MultiplayerSessionVisualizer>(kHost);
    const engine::World::Scope scope(Of(kHost));
    const struct {
        float height;
        // The rows fit 16 points for each whole 1280 of height: 720 holds none and gives 0, 2600
        // holds two and gives 32. A proportional scale would give 9 for 720.
        int fontSize;
    } cases[] = {{720.0f, 0}, {1280.0f, 16}, {2600.0f, 32}};
    for (const auto& row : cases) {
        engine::RecordingDebugGui gui(800.0f, row.height);
        view->OnDebugGui(gui);
        ASSERT_TRUE(gui.FindWindow("GameSession"));
        const std::vector<std::string> labels = gui.LabelsIn("GameSession");
        // The whole list is compared, so order and separators count too. Two players are expected,
        // the peers 1 and 2, numbered from 0; the host is not listed as a player.
        const std::vector<std::string> expected = {
            "Session Setted", "-------------------------", "GameInfo", "State: Initializing",
            "-------------------------", "Players: 2",
            "-------------------------", "Player: 0", "ID: " + peers[1]->id(), "Position: 0", "Status: Initialized",
            "-------------------------", "Player: 1", "ID: " + peers[2]->id(), "Position: 0", "Status: Initialized"};
        EXPECT_EQ(labels, expected);
        for (const auto& item : gui.items()) {
            if (item.kind == engine::RecordingDebugGui::Kind::Label) {
                EXPECT_EQ(item.fontSize, row.fontSize);
            }
        }
    }
    // The same view is drawn again after the session has closed, so it must not hold on to the old
    // session.
    MultiplayerSessionManager::CloseCurrentSession();
    engine::RecordingDebugGui gui;
    view->OnDebugGui(gui);
    EXPECT_EQ(gui.LabelsIn("GameSession"), (std::vector<std::string>{"Session Not Initialized"}));
}

TEST_F(Channels, ASpawnTableSkipsAnIndexOutsideThePointsAndIsReadWholeFirst) {
    auto* const spawner = Place<NetworkPlayerSpawner>(kOtherWorld);
    // Two points make 0 and 1 the valid indexes, so the table's first entry, for index 5, falls
    // outside.
    spawner->spawnPoints().resize(2);
    spawner->SetSharedMessageId("spawns");
    StepAll();
    const auto table = [](const bool truncate) {
        Bytes bytes;
        KxMultiplayer::BinaryWriter writer(bytes);
        // A count of two, then for each entry a point index, a client id and the spawned flag.
        // Cutting one byte removes the flag of the second entry.
        writer.WriteInt32(2);
        writer.WriteUInt8(5);
        writer.WriteString("x");
        writer.WriteBool(true);
        writer.WriteUInt8(1);
        writer.WriteString("y");
        writer.WriteBool(true);
        if (truncate) bytes.pop_back();
        return bytes;
    };
    const engine::World::Scope scope(Of(kOtherWorld));
    // The short table comes first, while both points are still untouched; after the full one this
    // check could not tell whether it had been applied.
    spawner->OnNetworkMessageReceived("", table(true));
    EXPECT_FALSE(spawner->spawnPoints()[1].spawned) << "a short table changes nothing";
    // The entry for index 5 is skipped without ending the read, so the entry after it still
    // reaches point 1.
    spawner->OnNetworkMessageReceived("", table(false));
    EXPECT_FALSE(spawner->spawnPoints()[0].spawned);
    EXPECT_TRUE(spawner->spawnPoints()[1].spawned);
    EXPECT_EQ(spawner->spawnPoints()[1].clientId, "y");
    EXPECT_EQ(spawner->FindFreeSpawner("y"), nullptr) << "a client holding a point gets no second one";
    // Point 1 is taken by "y", which leaves point 0 for a new client.
    EXPECT_EQ(spawner->FindFreeSpawner("z"), &spawner->spawnPoints()[0]);
}

}  // namespace
