/*
 * Races a host and two clients, each in a world of its own, and checks how the copies of player
 * 1's runner follow the states its owner sends. Some tests let the real messages travel through
 * the simulated network; others build a message by hand and give it straight to a copy's
 * synchronizer. The copy's time stamp, which is the number of the last message applied, tells
 * whether a message was accepted. Code that touches per-world statics such as the clock, the
 * session or the input runs inside a World::Scope for the right world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "net/codec/binary_writer.h"
#include "net/codec/runner_state_message.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "run/runner/input_listener.h"
#include "runner_sync_race.h"

namespace {

using KxMultiplayer::RunnerStateMessage;
using test::Bytes;


// A runner state message as an owner sends it.
Bytes StateMessage(const std::uint32_t number, const float senderTime, const RunnerStateMessage& state) {
    // The header is a kind byte, a four-byte number and a four-byte sender time, nine bytes in
    // all; the shared writer appends the body.
    Bytes bytes;
    KxMultiplayer::BinaryWriter writer(bytes);
    writer.WriteUInt8(RunnerStateMessage::kKind);
    writer.WriteUInt32(number);
    writer.WriteFloat(senderTime);
    KxMultiplayer::WriteRunnerStateBody(state, bytes);
    return bytes;
}

class RunnerSync : public test::RunnerSyncRace {
protected:
    // Delivers a message straight to the copy of player 1 in world i, at that world's clock.
    void Deliver(const std::size_t i, const Bytes& bytes) {
        // The handler runs with this world as the current one, so its clock is the one that Now(i)
        // reads for the same index.
        const engine::World::Scope scope(Of(i));
        Sync(i, kRunner).OnNetworkMessageReceived(peers[kRunner]->id(), bytes);
    }
    float Now(const std::size_t i) {
        const engine::World::Scope scope(Of(i));
        return engine::Time::unscaledTime();
    }
    // A state at the copy's own distance and height, in lane `lane`.
    RunnerStateMessage StateAt(const std::size_t i, const float lane) {
        const ZorvikCharacter& copy = Runner(i, kRunner);
        // Taking the copy's own place means that a message built from this state carries no error
        // except the one a test adds to it.
        RunnerStateMessage state;
        state.z = copy.transform().position().z;
        state.y = copy.transform().position().y;
        state.distance = copy.currentDistance();
        state.lane = lane;
        state.speed = kSpeed;
        state.grounded = true;
        return state;
    }
};

// Without latency; SilenceOwner stops the owner's own messages so that a test's messages are
// the only ones the copies get.
class RunnerSyncQuiet : public RunnerSync {
protected:
    void SetUp() override {
        // Set before the base SetUp, so the race is set up with this value.
        latency = false;
        RunnerSync::SetUp();
    }
    void SilenceOwner() {
        // The session is looked up inside the owner's world, so the record changed is the owner's.
        // A record that is not Playing stops the sending there, while the copies in the other
        // worlds still have to accept messages.
        const engine::World::Scope scope(Of(kOwnerWorld));
        MultiplayerSessionManager::currentSession()->GetPlayerInfo(peers[kRunner]->id())->SetStatus(
            NetworkPlayerStatus::GameOver);
    }
};

TEST_F(RunnerSync, TenSecondsOfRacingUnderLatencyKeepEveryCopyWithinTheBoundAndTheHostCopyConverges) {
    GoInGame();
    float maxError = 0.0f;
    float maxHostDiffLate = 0.0f;
    std::vector<float> otherDiffs;
    bool hostSpeedInRange = true;
    bool otherSpeedUncorrected = true;
    for (int frame = 0; frame < 500; ++frame) {
        const float t = static_cast<float>(frame) * kFrame;
        {
            const engine::World::Scope scope(Of(kOwnerWorld));
            ZorvikCharacter& owner = Runner(kOwnerWorld, kRunner);
            // The actions fall at 2, 4 and 5 seconds, so that the check after 8 seconds looks at a
            // stretch of steady running.
            if (frame == 100) owner.input()->Jump();
            if (frame == 200) owner.input()->MoveLeft();
            if (frame == 250) owner.input()->Crouch();
        }
        StepAll();
        const float owned = Runner(kOwnerWorld, kRunner).currentDistance();
        // The first half second is left out, since a copy has little or nothing to follow until
        // messages have arrived.
        if (t > 0.5f) {
            for (const std::size_t i : {kHost, kOtherWorld}) {
                maxError = std::max(maxError, std::fabs(Runner(i, kRunner).currentDistance() - owned));
            }
        }
        if (t > 8.0f) maxHostDiffLate = std::max(maxHostDiffLate, std::fabs(Sync(kHost, kRunner).currentDiff()));
        {
            const engine::World::Scope scope(Of(kHost));
            // The speed limits of 5 and 50 are checked while a correction is running, which is
            // when the host copy departs from its normal speed.
            if (Sync(kHost, kRunner).remainingAdjustTime() > 0.0f) {
                const float speed = Runner(kHost, kRunner).currentSpeed();
                hostSpeedInRange = hostSpeedInRange && speed >= 5.0f && speed <= 50.0f;
            }
        }
        {
            const engine::World::Scope scope(Of(kOtherWorld));
            const float speed = Runner(kOtherWorld, kRunner).currentSpeed();
            otherSpeedUncorrected = otherSpeedUncorrected && std::fabs(speed - kSpeed) < 1e-3f;
            // A value is stored when it differs from the one before, so the length of the list
            // counts how often the measured error changed.
            if (otherDiffs.empty() || otherDiffs.back() != Sync(kOtherWorld, kRunner).currentDiff()) {
                otherDiffs.push_back(Sync(kOtherWorld, kRunner).currentDiff());
            }
        }
    }
    // Ten seconds at one message in about 0.16 s give some 62 numbers, so 50 leaves room for
    // latency and the start.
    EXPECT_GT(Sync(kHost, kRunner).timeStamp(), 50u) << "about one message in 0.15 s reached the host copy";
    EXPECT_GT(Sync(kOtherWorld, kRunner).timeStamp(), 50u);
    EXPECT_LE(maxError, 15.0f);
    EXPECT_LT(maxHostDiffLate, 1.0f) << "the host copy converges while the owner runs steadily";
    EXPECT_TRUE(hostSpeedInRange);
    EXPECT_TRUE(otherSpeedUncorrected) << "a client keeps its error without acting on it";
    EXPECT_GT(otherDiffs.size(), 10u) << "a client measures its error on every message";
    EXPECT_FLOAT_EQ(Runner(kHost, kRunner).currentLane(), Runner(kOwnerWorld, kRunner).currentLane());
}

// The host handles one transport event per frame; over a race its waiting events must not pile
// up while both clients stream their runners.
TEST_F(RunnerSync, TheHostsPendingEventsDoNotGrowOverARace) {
    GoInGame();
    const int socket = peers[kHost]->network->socketId();
    std::size_t earlyPeak = 0;
    std::size_t latePeak = 0;
    for (int frame = 0; frame < 500; ++frame) {
        StepAll();
        const std::size_t pending = medium->PendingEvents(socket);
        // Two windows of 50 frames are compared, one early and one at the end. A backlog growing
        // by one event in ten frames would add about 40 between them, far over the 2 allowed.
        if (frame >= 50 && frame < 100) earlyPeak = std::max(earlyPeak, pending);
        if (frame >= 450) latePeak = std::max(latePeak, pending);
    }
    EXPECT_LE(latePeak, earlyPeak + 2) << "early " << earlyPeak << ", late " << latePeak;
    EXPECT_LE(latePeak, 8u);
}

// A message counts when its number is greater than the last one applied. The "late" row starts
// from 6: 7 and 9 are applied, 8 comes after 9 and is ignored, and the stamp ends at 6 + 3 = 9.
// The first row sends 0 while the stamp is 0, so it is not greater and is dropped.
TEST_F(RunnerSyncQuiet, FirstMessageIsDroppedAndLateOrRepeatedNumbersAreIgnored) {
    // Numbers count from the last one applied before the row, so the rows run one after the other.
    struct Case {
        const char* name;
        std::vector<std::uint32_t> numbers;
        std::uint32_t lastApplied;
        int applied;
    };
    const Case cases[] = {
        {"first message, number 0", {0}, 0, 0},
        {"in order", {1, 2, 3}, 3, 3},
        {"a dropped one", {1, 3}, 3, 2},
        {"late", {1, 3, 2}, 3, 2},
        {"duplicate", {1, 1, 2, 2}, 2, 2},
        {"a number far ahead, then small ones (unsigned)", {0x7FFFFFF0u, 5, 0x7FFFFFF1u}, 0x7FFFFFF1u, 2},
    };
    GoInGame();
    StepAll();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::uint32_t base = Sync(kHost, kRunner).timeStamp();
        int applied = 0;
        for (const std::uint32_t number : row.numbers) {
            const std::uint32_t before = Sync(kHost, kRunner).timeStamp();
            Deliver(kHost, StateMessage(base + number, Now(kHost), StateAt(kHost, applied % 2 ? -1.0f : 1.0f)));
            // Acceptance is read from the stamp: an ignored message leaves it unchanged.
            if (Sync(kHost, kRunner).timeStamp() != before) ++applied;
        }
        EXPECT_EQ(Sync(kHost, kRunner).timeStamp(), base + row.lastApplied);
        EXPECT_EQ(applied, row.applied);
    }
}

// Each row damages one part of a message, and the copy's stamp, lane and multiplier components
// must stay as they were. The message at the end, built with the same helpers but undamaged, shows
// that the rows fail because of their damage and not because of how they were built.
TEST_F(RunnerSyncQuiet, ABadBodyChangesNothing) {
    GoInGame();
    StepAll();
    const RunnerStateMessage state = StateAt(kHost, 1.0f);
    const Bytes good = StateMessage(7, Now(kHost), state);
    const auto withCount = [&](const std::int32_t count, const Bytes& tail) {
        // The first 32 bytes are what comes before the entry count, so the helper can put its own
        // count and entries behind an otherwise good message.
        Bytes bytes(good.begin(), good.begin() + 32);
        KxMultiplayer::BinaryWriter writer(bytes);
        writer.WriteInt32(count);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    // One entry "x" with a given length and state bytes.
    const auto entry = [](const std::int32_t length, const Bytes& block) {
        // An entry is its id, the byte length of its state block and then the block itself. The
        // length is passed apart from the block so that a row can make the two disagree.
        Bytes bytes;
        KxMultiplayer::BinaryWriter writer(bytes);
        writer.WriteString("boostx");
        writer.WriteInt32(length);
        writer.WriteBytes(block);
        return bytes;
    };
    Bytes block;
    {
        KxMultiplayer::BinaryWriter writer(block);
        // A whole state block: the shared id, the client id, five floats and two flags, the last
        // of which marks the multiplier as active.
        writer.WriteString("boostx");
        writer.WriteString("x");
        for (int i = 0; i < 5; ++i) writer.WriteFloat(1.0f);
        writer.WriteBool(false);
        writer.WriteBool(true);
    }
    // One byte short, with a matching entry length in its row, so the fault lies inside the block
    // and not in the entry's framing.
    const Bytes shortBlock(block.begin(), block.end() - 1);
    Bytes otherKind = good;
    otherKind[0] = 44;
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"another kind", otherKind},
        {"short of its fields", Bytes(good.begin(), good.begin() + 35)},
        {"negative count", withCount(-1, {})},
        {"count beyond the bytes", withCount(1000000, {})},
        {"entry length negative", withCount(1, entry(-4, block))},
        {"entry length past the end", withCount(1, entry(static_cast<std::int32_t>(block.size()) + 1, block))},
        {"entry not a whole state block", withCount(1, entry(static_cast<std::int32_t>(shortBlock.size()), shortBlock))},
        {"second entry missing", withCount(2, entry(static_cast<std::int32_t>(block.size()), block))},
    };
    ZorvikCharacter& copy = Runner(kHost, kRunner);
    const float lane = copy.currentLane();
    std::vector<MultiplayerSpeedMultiplier*> before;
    copy.gameObject().GetComponents(before);
    // The row with count 2 carries one whole entry. If entries were applied while they were read,
    // that one would add a component before the missing second was noticed, and the size check
    // would fail.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Deliver(kHost, row.bytes);
        EXPECT_EQ(Sync(kHost, kRunner).timeStamp(), 0u);
        EXPECT_FLOAT_EQ(copy.currentLane(), lane);
        std::vector<MultiplayerSpeedMultiplier*> after;
        copy.gameObject().GetComponents(after);
        EXPECT_EQ(after.size(), before.size());
    }
    Deliver(kHost, withCount(1, entry(static_cast<std::int32_t>(block.size()), block)));
    EXPECT_EQ(Sync(kHost, kRunner).timeStamp(), 7u) << "the same message with a sound entry is applied";
    EXPECT_NE(MultiplayerSpeedMultiplier::FindSpeedMultiplier(copy.gameObject(), "boostx"), nullptr)
        << "an unknown multiplier is created";
}

TEST_F(RunnerSyncQuiet, TheErrorIsClampedAndAFutureMessageIsNotProjected) {
    GoInGame();
    SilenceOwner();
    StepAll();
    const struct {
        const char* name;
        float ahead;        // received distance minus the copy's own
        float senderDelay;  // how long ago the owner sent it; negative: in the future
        float diff;
    } cases[] = {
        {"far ahead", 40.0f, -1.0f, 15.0f},
        {"far behind", -40.0f, -1.0f, -15.0f},
        {"future time: no projection", 3.0f, -1.0f, 3.0f},
        {"past time: projected by the latency", 3.0f, 0.1f, 3.0f + 0.1f * kSpeed},
    };
    // Starts at 1, because number 0 is not greater than the copy's initial stamp and would be
    // ignored.
    std::uint32_t number = 1;
    // No frame runs between the rows, so the copy stays put and each error replaces the last: 40
    // ahead is held at 15, and the next row gives -15 rather than a sum of both.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const ZorvikCharacter& copy = Runner(kHost, kRunner);
        const float own = copy.currentDistance();
        const float x = copy.transform().position().x;
        RunnerStateMessage state = StateAt(kHost, 0.0f);
        state.distance += row.ahead;
        state.z += row.ahead;
        // Subtracting a negative delay puts the sender's time one second ahead of the copy's
        // clock. With a delay of 0.1 the state is carried forward by 0.1 * kSpeed before it is
        // compared with the copy.
        Deliver(kHost, StateMessage(number++, Now(kHost) - row.senderDelay, state));
        EXPECT_NEAR(Sync(kHost, kRunner).currentDiff(), row.diff, 0.3f);
        EXPECT_FLOAT_EQ(copy.currentDistance(), own) << "the copy keeps its own distance";
        EXPECT_FLOAT_EQ(copy.transform().position().x, x) << "the received x is never applied";
        EXPECT_FLOAT_EQ(Sync(kHost, kRunner).remainingAdjustTime(), 0.5f);
    }
}

// The error is worked off over half a second: 15 units ahead ask for 15 / 0.5 = 30 more speed, and
// 15 behind ask for 30 less, which is held at the lower bound of 5. The copy on the other client
// gets the same error and keeps its normal speed.
TEST_F(RunnerSyncQuiet, OnlyTheHostCorrectsTheCopysSpeedWithinItsBounds) {
    GoInGame();
    SilenceOwner();
    StepAll();
    const struct {
        std::size_t world;
        float ahead;
        float speed;
    } cases[] = {
        {kHost, 15.0f, kSpeed + 30.0f},
        {kHost, -15.0f, 5.0f},
        {kOtherWorld, 15.0f, kSpeed},
    };
    std::uint32_t number = 1;
    for (const auto& row : cases) {
        RunnerStateMessage state = StateAt(row.world, 0.0f);
        state.distance += row.ahead;
        // A sender time in the future switches projection off, so the error is exactly the 15
        // units of the row.
        Deliver(row.world, StateMessage(number++, Now(row.world) + 1.0f, state));
        StepAll();
        const engine::World::Scope scope(Of(row.world));
        EXPECT_NEAR(Runner(row.world, kRunner).currentSpeed(), row.speed, 1e-3f) << "world " << row.world;
    }
    // Thirty frames of 0.02 s make 0.6 s, just past the correction time.
    for (int frame = 0; frame < 30; ++frame) StepAll();
    const engine::World::Scope scope(Of(kHost));
    EXPECT_NEAR(Runner(kHost, kRunner).currentSpeed(), kSpeed, 1e-3f) << "the correction ends after 0.5 s";
}

TEST_F(RunnerSyncQuiet, TheOwnerSendsPlainStatesAndAFullOneAboutEveryHalfSecond) {
    GoInGame();
    std::vector<std::pair<float, std::int32_t>> sent;
    for (int frame = 0; frame < 100; ++frame) {
        StepAll();
        for (const auto& received : peers[kHost]->entity.received) {
            if (received.messageId != "positionSync" + peers[kRunner]->id()) continue;
            const auto message = KxMultiplayer::ParseRunnerStateMessage(received.payload);
            ASSERT_TRUE(message);
            sent.emplace_back(message->senderTime, static_cast<std::int32_t>(message->entries.size()));
        }
        // Cleared after each frame, or the next pass would count the same messages again.
        peers[kHost]->entity.received.clear();
    }
    ASSERT_GE(sent.size(), 12u);
    // Intervals come from the sender's time, so the moment of arrival does not matter. 0.16 s is
    // eight frames, and the tolerance is about half a frame.
    for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_NEAR(sent[i].first - sent[i - 1].first, 0.16f, 0.011f);
    std::vector<float> fullTimes;
    for (const auto& [time, entries] : sent) {
        if (entries > 0) fullTimes.push_back(time);
    }
    ASSERT_GE(fullTimes.size(), 2u);
    // Three intervals make 0.48 s, still short of half a second, so the full state goes out with
    // the fourth message, after 4 * 0.16 = 0.64 s.
    for (std::size_t i = 1; i < fullTimes.size(); ++i) EXPECT_NEAR(fullTimes[i] - fullTimes[i - 1], 0.64f, 0.05f);
}

TEST_F(RunnerSyncQuiet, AJumpMakesEveryOwnedRunnerSendAFullStateWithTheJumpFlag) {
    GoInGame();
    // Past the first message, number 0, which a copy never applies.
    for (int frame = 0; frame < 10; ++frame) StepAll();
    // What came before the jump is thrown away, so a flagged message found below must have arrived
    // after it.
    for (auto& peer : peers) peer->entity.received.clear();
    {
        const engine::World::Scope scope(Of(kOwnerWorld));
        ASSERT_TRUE(Runner(kOwnerWorld, kRunner).Jump(true));
    }
    for (int frame = 0; frame < 10; ++frame) StepAll();
    bool jumped = false;
    for (const auto& received : peers[kHost]->entity.received) {
        const auto message = KxMultiplayer::ParseRunnerStateMessage(received.payload);
        if (message && message->jump && received.messageId == "positionSync" + peers[kRunner]->id()) {
            // A plain state has no entries, so a filled list marks this message as a full one.
            EXPECT_FALSE(message->entries.empty());
            jumped = true;
        }
    }
    EXPECT_TRUE(jumped);
}

// The host's copy of player 1 taken off the network: the owner's real messages reach it only
// as a row of the table hands them over, late, lost or out of order.
struct JumpDelivery {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Frames each message waits after it reached the host, by its place from the jump's own
    // message on (the last value holds for the rest); kLost, or kWithNext: held back and handed
    // over just before the message that follows it.
    std::vector<int> delays;
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const JumpDelivery& row, std::ostream* out) { *out << row.name; }

// The host's copy of player 1 taken off the network: the owner's real messages reach it only
// as a row of the table hands them over.
class RunnerSyncJump : public RunnerSyncQuiet, public ::testing::WithParamInterface<JumpDelivery> {
public:
    // Both markers are negative, so they cannot be mistaken for a number of frames to wait.
    static constexpr int kLost = -1;
    static constexpr int kWithNext = -2;

protected:
    struct Pending {
        // The frame in which the message is handed over, or kWithNext while it waits for another
        // message to become due.
        int due;
        Bytes bytes;
    };

    void SetUp() override {
        RunnerSyncQuiet::SetUp();
        // The jump power of the race scenes' rules.
        for (const MultiplayerGameRules* const each : rules) {
            // Set in every world, so the owner's runner and its copies take off with the same
            // speed.
            for (const auto& entry : each->runners()) entry.runner->SetJumpSpeed(12.0f);
        }
        GoInGame();
        const engine::World::Scope scope(Of(kHost));
        // The copy no longer gets messages from the network itself, but the host peer still
        // records what arrives, and Forward takes the messages from there.
        Sync(kHost, kRunner).UnregisterToNetwork();
    }

    // One frame; the owner's messages that reached the host wait as the row says, and the due
    // ones are handed to the copy.
    void Forward(const int frame) {
        StepAll();
        const std::vector<int>& delays = GetParam().delays;
        for (const auto& received : peers[kHost]->entity.received) {
            const auto message = KxMultiplayer::ParseRunnerStateMessage(received.payload);
            if (received.messageId != "positionSync" + peers[kRunner]->id() || !message) continue;
            if (message->jump) flagged.push_back(message->y);
            // The first flagged message fixes the number from which places are counted; later
            // flagged ones must not move it.
            if (message->jump && jumpNumber < 0) jumpNumber = message->number;
            // With delays {12, 0} the jump's message has place 0 and waits 12 frames. Place 1
            // waits none, and place 4 is cut to the last index, 1, so it waits none either.
            // Messages before the jump pass without delay.
            const std::size_t place = jumpNumber < 0 ? 0 : std::min<std::size_t>(message->number - jumpNumber, delays.size() - 1);
            const int delay = jumpNumber < 0 ? 0 : delays[place];
            if (delay != kLost) pending.push_back({delay == kWithNext ? kWithNext : frame + delay, received.payload});
        }
        peers[kHost]->entity.received.clear();
        std::vector<Bytes> due;
        const auto isDue = [frame](const Pending& each) { return each.due != kWithNext && each.due <= frame; };
        for (const Pending& each : pending) {
            if (isDue(each)) due.push_back(each.bytes);
        }
        // Held messages leave only together with a due one and are put in front of it, so the copy
        // sees both in the order they were sent within one frame.
        if (!due.empty()) {
            for (const Pending& each : pending) {
                if (each.due == kWithNext) due.insert(due.begin(), each.bytes);
            }
            std::erase_if(pending, [&](const Pending& each) { return isDue(each) || each.due == kWithNext; });
        }
        // The copy's jump attempts, counted while it takes its messages.
        const auto attempt = Callback<>::Bind(this, [this] { ++copyAttempts; });
        // The listener is added after StepAll and removed after the deliveries, so the owner's own
        // jump, made while the worlds step, is not counted.
        Messenger::AddListener(TovoEvent::CharacterEvents::AttemptToJump, attempt);
        for (const Bytes& bytes : due) Deliver(kHost, bytes);
        Messenger::RemoveListener(TovoEvent::CharacterEvents::AttemptToJump, attempt);
    }

    // Wider than the 32-bit message numbers, so -1 can mean that no flagged message has been seen
    // yet.
    std::int64_t jumpNumber = -1;
    std::vector<Pending> pending;
    // The owner's height in each message that carried the jump flag.
    std::vector<float> flagged;
    int copyAttempts = 0;
};

TEST_P(RunnerSyncJump, TheCopyJumpsOnceWhateverBecomesOfTheJumpsMessage) {
    // A warm-up of 0.6 s brings the copy past the unused message 0. With frame -1 and no delay a
    // message is due at -1 and so is handed over at once.
    for (int frame = 0; frame < 30; ++frame) Forward(-1);
    const ZorvikCharacter& copy = Runner(kHost, kRunner);
    ASSERT_TRUE(copy.motor()->isGrounded());
    const float ground = copy.transform().position().y;
    {
        const engine::World::Scope scope(Of(kOwnerWorld));
        Runner(kOwnerWorld, kRunner).input()->Jump();
    }
    float peak = ground;
    int takeOffs = 0;
    bool grounded = true;
    // Two seconds: past the copy's landing, late rows included.
    for (int frame = 0; frame < 100; ++frame) {
        Forward(frame);
        peak = std::max(peak, copy.transform().position().y);
        // Counts changes from grounded to airborne, not frames in the air, so one long jump counts
        // once.
        if (grounded && !copy.motor()->isGrounded()) ++takeOffs;
        grounded = copy.motor()->isGrounded();
    }
    EXPECT_GT(peak - ground, 1.0f) << "the copy leaves the ground and rises";
    EXPECT_EQ(takeOffs, 1) << "a repeated flag does not jump again";
    EXPECT_EQ(copyAttempts, 1) << "nor makes the copy in the air try to";
    EXPECT_TRUE(grounded) << "and lands";
    // These heights are noted as messages reach the host, before a row delays or drops them, so
    // the checks describe the owner's sending.
    ASSERT_GE(flagged.size(), 2u) << "the jump's own message and the ones while it rises";
    EXPECT_LE(flagged.size(), 5u) << "no flag once the owner's jump falls";
    EXPECT_TRUE(std::is_sorted(flagged.begin(), flagged.end())) << "the flag rides only on a rising jump";
}

// The flag is repeated while the owner rises, so a row that loses the first message still gets its
// jump from a later one. In the {12, 0} row, if the next message comes eight frames after the
// first, it makes the copy jump, and the first, handed over four frames later, has an older number
// and is ignored.
INSTANTIATE_TEST_SUITE_P(
    Orderings, RunnerSyncJump,
    ::testing::Values(JumpDelivery{"EachAsItArrives", {0}}, JumpDelivery{"EachThreePhysicsStepsLate", {3}},
                      JumpDelivery{"EachHalfASecondLate", {25}}, JumpDelivery{"TheJumpsMessageLost", {RunnerSyncJump::kLost, 0}},
                      JumpDelivery{"TheJumpsMessageAndTheNextLost", {RunnerSyncJump::kLost, RunnerSyncJump::kLost, 0}},
                      JumpDelivery{"TheJumpsMessageLateAfterTheNextOne", {12, 0}},
                      JumpDelivery{"TheJumpsMessageAndTheNextInOneFrame", {RunnerSyncJump::kWithNext, 0}}),
    [](const ::testing::TestParamInfo<JumpDelivery>& info) { return info.param.name; });

TEST_F(RunnerSyncQuiet, NothingIsSentOrAppliedUnlessTheRecordIsPlaying) {
    // GoInGame is not called, so the records are not Playing. In 0.6 s a running owner would have
    // sent several states.
    for (int frame = 0; frame < 30; ++frame) StepAll();
    for (const auto& received : peers[kHost]->entity.received) {
        // Searching backwards from position 0 can match only at the start of the id, so a result
        // of 0 would mean that it begins with "positionSync".
        EXPECT_NE(received.messageId.rfind("positionSync", 0), 0u) << received.messageId;
    }
    // Number 3 is above the stamp of 0, so its number is no reason to refuse it; the record's
    // status has to be.
    Deliver(kHost, StateMessage(3, Now(kHost), StateAt(kHost, 1.0f)));
    EXPECT_EQ(Sync(kHost, kRunner).timeStamp(), 0u);
}

}  // namespace
