/*
 * Checks a transform synchronizer component from both ends of a loopback network. As host it must
 * serialize just the parts of a moved object that changed enough since they were last sent; as
 * client it must keep incoming parts as samples, accept them by message number and leave the
 * object where it is. Both network tests call Make first, which builds the peer, the object and
 * the component, and then read the component's state through its accessors. The last test needs no
 * network and checks the static angle function by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../net/support/loopback_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "net/codec/transform_message.h"
#include "net/register_types.h"
#include "race/register_types.h"
#include "race/sync/network_transform_synchronizer.h"
#include "screens/register_types.h"

namespace {

using KxMultiplayer::TransformMessage;
using test::Bytes;

class TransformSync : public test::LoopbackNetTest {
protected:
    void Make(const test::Role role) {
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        peer = test::MakeLoopbackPeer(world, role, medium);
        object = world.CreateGameObject("Moved");
        sync = object->AddComponent<NetworkTransformSynchronizer>();
        sync->SetSharedMessageId("moved");
        // Gives the component one frame before the test looks at it. On the host this frame makes
        // the first send, number 0, so the threshold rows start from known last-sent values.
        world.Step(0.02);
    }
    // Fills in all three values whatever the flags say, so a test can tell from the samples which
    // flagged parts were taken. The rotation is a quarter turn about y with y in second place,
    // which the client test reads back as 0.7071068.
    static Bytes Message(const std::int32_t number, const std::uint8_t parts) {
        TransformMessage message;
        message.number = number;
        message.parts = parts;
        message.position = {1, 2, 3};
        message.rotation = {0, 0.7071068f, 0, 0.7071068f};
        message.scale = {2, 2, 2};
        Bytes bytes;
        KxMultiplayer::WriteTransformMessage(message, bytes);
        return bytes;
    }

    // Null until Make has run. The peer is destroyed before the inherited world and medium,
    // because members of a derived class go before those of its base.
    std::unique_ptr<test::Peer> peer;
    engine::GameObject* object = nullptr;
    NetworkTransformSynchronizer* sync = nullptr;
};

TEST_F(TransformSync, TheHostSendsOnlyThePartsThatPassedTheirThreshold) {
    Make(test::Role::Host);
    // The first frame sent the rotation and scale, which differ from the zero last-sent values.
    ASSERT_EQ(sync->lastTimeStamp(), 0);
    const engine::Quaternion turned05 = glm::angleAxis(glm::radians(0.05f), engine::Vector3(0, 1, 0));
    const engine::Quaternion turned5 = glm::angleAxis(glm::radians(5.0f), engine::Vector3(0, 1, 0));
    // The rows share one component and depend on their order: each is measured against what
    // earlier rows sent. "Scale only" keeps the 5 degree turn that the row before it sent, so
    // rotation is not flagged again, and the last row flags scale because it goes back from 1.5 to
    // 1.
    const struct {
        const char* name;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
        std::uint8_t parts;
    } cases[] = {
        {"nothing moved", {0, 0, 0}, engine::Quat::identity, {1, 1, 1}, 0},
        {"below the position threshold", {0.005f, 0, 0}, engine::Quat::identity, {1, 1, 1}, 0},
        {"rotation below 0.1 degree", {0, 0, 0}, turned05, {1, 1, 1}, 0},
        {"rotation of 5 degrees", {0, 0, 0}, turned5, {1, 1, 1}, TransformMessage::Rotation},
        {"scale only", {0, 0, 0}, turned5, {1.5f, 1, 1}, TransformMessage::Scale},
        {"position and scale", {1, 0, 0}, turned5, {1, 1, 1}, TransformMessage::Position | TransformMessage::Scale},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        object->transform().SetLocalPosition(row.position);
        object->transform().SetLocalRotation(row.rotation);
        object->transform().SetLocalScale(row.scale);
        const std::int32_t before = sync->lastTimeStamp();
        // Called directly, with no world step after the move, so a frame of the component cannot
        // send the change first.
        const Bytes bytes = sync->SerializeFilteredComponents();
        if (row.parts == 0) {
            EXPECT_TRUE(bytes.empty());
            // A frame with nothing to send must not use up a number; the three rows that do send
            // take it from 0 to 3.
            EXPECT_EQ(sync->lastTimeStamp(), before);
            continue;
        }
        const auto message = KxMultiplayer::ParseTransformMessage(bytes);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->parts, row.parts);
        EXPECT_EQ(message->number, before + 1);
    }
}

TEST_F(TransformSync, AClientStoresSamplesFromNumberZeroOnAndNeverMovesTheObject) {
    Make(test::Role::Client);
    const engine::Vector3 own = object->transform().localPosition();
    const Bytes position = Message(0, TransformMessage::Position);
    // The truncated message is dropped whole and leaves the number at -1, so number 0 still counts
    // as new. The repeated 0 is dropped too, although it carries a position that was not sampled
    // yet. Number 1 with flags 7, all three parts, finally fills the position.
    const struct {
        const char* name;
        Bytes bytes;
        std::int32_t stored;
        bool positionSampled;
    } cases[] = {
        {"short of its flagged part", Bytes(position.begin(), position.end() - 1), -1, false},
        {"first message, number 0", Message(0, TransformMessage::Scale), 0, false},
        {"repeated number", Message(0, TransformMessage::Position), 0, false},
        {"next number, all parts", Message(1, 7), 1, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        sync->OnNetworkMessageReceived("", row.bytes);
        EXPECT_EQ(sync->lastTimeStamp(), row.stored);
        EXPECT_EQ(sync->samplePosition() == engine::Vector3(1, 2, 3), row.positionSampled);
    }
    EXPECT_EQ(sync->sampleScale(), engine::Vector3(2, 2, 2));
    EXPECT_NEAR(sync->sampleRotation().y, 0.7071068f, 1e-6f);
    EXPECT_EQ(object->transform().localPosition(), own) << "samples are never written to the transform";
    EXPECT_FLOAT_EQ(sync->interpolationTimer(), 0.0f);
    // Ten frames make 0.2 s, enough for the timer to arrive at kMaxInterpolation.
    for (int frame = 0; frame < 10; ++frame) world.Step(0.02);
    EXPECT_FLOAT_EQ(sync->interpolationTimer(), NetworkTransformSynchronizer::kMaxInterpolation);
}

TEST(TransformSyncAngle, FollowsTheFormulaAndReadsABrokenRotationAsChanged) {
    const engine::Quaternion a = engine::Quat::identity;
    EXPECT_FLOAT_EQ(NetworkTransformSynchronizer::AngleBetween(a, a), 0.0f);
    EXPECT_NEAR(NetworkTransformSynchronizer::AngleBetween(a, glm::angleAxis(glm::radians(90.0f), engine::Vector3(0, 1, 0))),
                90.0f, 1e-3f);
    EXPECT_NEAR(NetworkTransformSynchronizer::AngleBetween(a, -a), 0.0f, 1e-6f) << "q and -q are one rotation";
    // Each ordered comparison with NaN is false, so a NaN angle would never pass a threshold test.
    // The function has to return at least the 0.1 degree threshold here.
    const engine::Quaternion broken(std::nanf(""), 0.0f, 0.0f, 0.0f);
    EXPECT_GE(NetworkTransformSynchronizer::AngleBetween(a, broken), 0.1f);
}

}  // namespace
