/*
 * Pins the byte layout of the pickup messages and checks that decoders read back what the encoders
 * wrote. An encoder turns an id or a few values into a byte vector, and a decoder gives an empty
 * optional when the kind or the length does not fit. The tests work on bytes alone, without a
 * world or a session. The last one also captures the log, because a victim id too long for the
 * fixed buffer is reported there as an error.
 */
#include "race/pickups/pickup_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/log_capture.h"

namespace {

using namespace PickupMessages;
using Bytes = std::vector<std::uint8_t>;

TEST(PickupMessages, TheActivationOfPickupB2InSlot1IsTheKindTheSlotTheIdAndOneZero) {
    const Bytes expected{0x00, 0x01, 0x08, 'p', 'i', 'c', 'k', 'u', 'p', 'B', '2', 0x00};
    EXPECT_EQ(EncodeActivation(1, "pickupB2"), expected);
}

TEST(PickupMessages, TheActivationBufferFollowsTheIdsByteLengthAndNeverCutsTheId) {
    struct Case {
        const char* name;
        std::string id;
        std::size_t bytes;
    };
    // Each size is the id's byte length plus 4: kind, slot, one length byte and a closing zero, so
    // 11 + 4 = 15. At 200 bytes the length prefix needs a second byte, which takes the room of the
    // zero: 1 + 1 + 2 + 200 = 204. The accented literal is split because the 0 would otherwise be
    // read as part of the hex escape.
    const Case cases[] = {
        {"ascii", "pickupbot12", 11 + 4},
        {"multi-byte characters count by their bytes", "pickup\xC3\xA9\xC3\xA9" "0", 11 + 4},
        {"a long id whose length takes two bytes", std::string(200, 'x'), 1 + 1 + 2 + 200},
    };
    for (const Case& c : cases) {
        const Bytes body = EncodeActivation(2, c.id);
        EXPECT_EQ(body.size(), c.bytes) << c.name;
        const std::optional<Activation> back = DecodeActivation(body);
        ASSERT_TRUE(back) << c.name;
        EXPECT_EQ(back->slot, 2) << c.name;
        EXPECT_EQ(back->pickupId, c.id) << c.name;
    }
}

TEST(PickupMessages, DecodersRefuseAnotherKindAndShortBodies) {
    const Bytes activation = EncodeActivation(0, "pickupA0");
    EXPECT_FALSE(DecodeActivation(Bytes{1, 0, 0}));
    // Five bytes hold the kind, the slot, a length of 8 and just two characters of the id.
    EXPECT_FALSE(DecodeActivation(Bytes(activation.begin(), activation.begin() + 5)));
    EXPECT_FALSE(DecodeActivation({}));
    const Bytes position = EncodePositionAndVelocity({1.0f, {1, 2, 3}, {4, 5, 6}});
    EXPECT_FALSE(DecodePositionAndVelocity(Bytes(position.begin(), position.begin() + 20)));
    EXPECT_FALSE(DecodePosition(position));
    EXPECT_FALSE(DecodeVictim(EncodeObstacle({1, 2, 3})));
    EXPECT_FALSE(DecodeObstacle(Bytes{102, 0, 0}));
}

TEST(PickupMessages, FixedMessagesHaveTheirSizesAndReadBack) {
    EXPECT_EQ(EncodeInitializeTimeStamp(2.5f).size(), 5u);
    EXPECT_EQ(EncodeBare(PickupMessages::Kind::Destroy), (Bytes{3, 0}));
    EXPECT_EQ(EncodeBare(PickupMessages::Kind::ActivateOnCharacter), (Bytes{101, 0}));

    const Bytes position = EncodePosition({3.5f, true, {1.0f, -2.0f, 30.0f}});
    EXPECT_EQ(position.size(), 23u);
    const std::optional<Position> p = DecodePosition(position);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->time, 3.5f);
    EXPECT_TRUE(p->local);
    EXPECT_EQ(p->position, (engine::Vector3{1.0f, -2.0f, 30.0f}));

    const Bytes moving = EncodePositionAndVelocity({7.0f, {1, 2, 3}, {0, 0, 30}});
    EXPECT_EQ(moving.size(), 31u);
    const std::optional<PositionAndVelocity> m = DecodePositionAndVelocity(moving);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->time, 7.0f);
    EXPECT_EQ(m->position, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(m->velocity, (engine::Vector3{0, 0, 30}));

    const Bytes obstacle = EncodeObstacle({4, 5, 6});
    EXPECT_EQ(obstacle.size(), 14u);
    EXPECT_EQ(DecodeObstacle(obstacle), (engine::Vector3{4, 5, 6}));
}

TEST(PickupMessages, TheRocketsVictimMessageIsTheIdLengthPlusTwo) {
    const Bytes body = EncodeVictim("bot12");
    EXPECT_EQ(body, (Bytes{101, 5, 'b', 'o', 't', '1', '2'}));
    EXPECT_EQ(DecodeVictim(body), "bot12");
    // 300 is more than one byte can count, so this round trip also covers a longer length prefix.
    const std::string longId(300, 'v');
    EXPECT_EQ(DecodeVictim(EncodeVictim(longId)), longId);
}

TEST(PickupMessages, TheNineteenByteVictimMessageFitsTheGamesIdsAndRefusesLongerOnes) {
    const test::LogCapture log;
    for (const std::string& id : std::vector<std::string>{"A", "bot123", "playerLocal", std::string(17, 'x')}) {
        const std::optional<Bytes> body = EncodeVictim(id, kVictimBufferBytes);
        ASSERT_TRUE(body) << id;
        // Short ids are padded to the full 19 bytes, so the decoder has to stop at the stated
        // length. With one byte for the kind and one for the length, 17 bytes remain for the id.
        EXPECT_EQ(body->size(), 19u) << id;
        EXPECT_EQ(DecodeVictim(*body), id);
    }
    // Checked before the refusals, so that the two lines counted below can come only from them.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(EncodeVictim(std::string(18, 'x'), kVictimBufferBytes));
    EXPECT_FALSE(EncodeVictim("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", kVictimBufferBytes))
        << "nine characters of 18 bytes do not fit";
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains("does not fit in 19 bytes"));
}

}  // namespace
