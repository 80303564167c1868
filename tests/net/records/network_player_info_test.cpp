/*
 * Checks how a player record is written and read under a set of flags, where each flag selects one
 * field. Full and Blank build records that differ in every field, so after a read ExpectFields can
 * tell a restored field from an untouched one. Both readers take the same bytes but differ on bad
 * input: DeserializeSafe gives the field a default and reports false, while DeserializeUnsafe
 * stops and keeps what it has read. The last tests cover construction, the last-heard times and
 * equality.
 */
#include "net/records/network_player_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using Flags = NetworkPlayerDataFlags;
using Bytes = std::vector<std::uint8_t>;
using Pickup = MultiplayerConsumableType;

// What DeserializeSafe puts in the slots when their bytes are short or malformed. It differs from
// a newly constructed record, whose slots hold None.
constexpr NetworkPlayerInfo::Pickups kMines{Pickup::Mine, Pickup::Mine, Pickup::Mine};

// A record whose every field differs from the defaults and from Blank().
NetworkPlayerInfo Full() {
    NetworkPlayerInfo record("K", "Ñandú", BoardType{7}, CharacterType::Verir,
                             std::vector{Pickup::Bubble, Pickup::Bazooka, Pickup::UltimateOrb}, "H005C006L009B010");
    record.SetPlayerIndex(2);
    record.SetLastHeardFromTime(12.5);
    // Must follow SetLastHeardFromTime, which computes a delta of its own and would overwrite this
    // 0.25.
    record.SetLastHeardFromDeltaTime(0.25);
    record.SetStatus(NetworkPlayerStatus::LoadedGameMap);
    record.SetPlayerPosition(3);
    record.SetGameStartTimestamp(41.75f);
    record.SetClientSessionId("psess-1234");
    record.SetCountry("ar");
    record.SetGameVersion(103);
    record.SetIsBot(true);
    return record;
}

// The target that tests read into. Each value differs from its counterpart in Full, so a field
// that was wrongly written or wrongly skipped shows up in ExpectFields.
NetworkPlayerInfo Blank() {
    NetworkPlayerInfo record("old", "old name", BoardType{1}, CharacterType::Ruv, Pickup::SpeedBoost, "H000C000L000B000");
    record.SetPlayerIndex(1);
    record.SetLastHeardFromTime(1.0);
    record.SetLastHeardFromDeltaTime(1.0);
    record.SetStatus(NetworkPlayerStatus::Connected);
    record.SetPlayerPosition(1);
    record.SetGameStartTimestamp(1.0f);
    record.SetClientSessionId("old session");
    record.SetCountry("old country");
    record.SetGameVersion(1);
    record.SetIsBot(false);
    return record;
}

// Whether `actual` holds `flagged`'s value for every flagged field and `unflagged`'s for the others.
void ExpectFields(const NetworkPlayerInfo& actual, const NetworkPlayerInfo& flagged, const NetworkPlayerInfo& unflagged,
                  const Flags flags) {
    // Returns a reference to one of the two records, so each line below compares against the
    // flagged source or the untouched one according to its own bit.
    const auto pick = [&](const Flags bit) -> const NetworkPlayerInfo& {
        return HasFlags(flags, bit) ? flagged : unflagged;
    };
    EXPECT_EQ(actual.id(), pick(Flags::ID).id());
    EXPECT_EQ(actual.playerName(), pick(Flags::PlayerName).playerName());
    EXPECT_EQ(actual.playerIndex(), pick(Flags::PlayerIndex).playerIndex());
    EXPECT_EQ(actual.lastHeardFromTime(), pick(Flags::LastHeardFromTime).lastHeardFromTime());
    EXPECT_EQ(actual.lastHeardFromDeltaTime(), pick(Flags::LastHeardFromDeltaTime).lastHeardFromDeltaTime());
    EXPECT_EQ(actual.status(), pick(Flags::Status).status());
    EXPECT_EQ(actual.boardType(), pick(Flags::BoardType).boardType());
    EXPECT_EQ(actual.characterType(), pick(Flags::CharacterType).characterType());
    EXPECT_EQ(actual.equippedPickups(), pick(Flags::EquippedPickups).equippedPickups());
    EXPECT_EQ(actual.playerCustomizationSettings(), pick(Flags::PlayerCustomization).playerCustomizationSettings());
    EXPECT_EQ(actual.playerPosition(), pick(Flags::PlayerPosition).playerPosition());
    EXPECT_EQ(actual.gameStartTimestamp(), pick(Flags::GameStartTimeStamp).gameStartTimestamp());
    EXPECT_EQ(actual.clientSessionId(), pick(Flags::ClientSessionId).clientSessionId());
    EXPECT_EQ(actual.country(), pick(Flags::Country).country());
    EXPECT_EQ(actual.gameVersion(), pick(Flags::GameVersion).gameVersion());
    EXPECT_EQ(actual.isBot(), pick(Flags::IsBot).isBot());
}

// One row of the round-trip table. The size pins the encoding: the 16-character customization
// string takes 17 bytes with its length byte, the three pickups take one byte each, and the All103
// row adds up to 74.
struct FlagCase {
    Flags flags;
    std::size_t bytes;  // serialised size of Full() with these flags
};

// "Ñandú" is 7 UTF-8 bytes; strings add one length byte.
constexpr FlagCase kFlagCases[] = {
    {Flags::ID, 2},
    {Flags::PlayerName, 8},
    {Flags::PlayerIndex, 1},
    {Flags::LastHeardFromTime, 8},
    {Flags::LastHeardFromDeltaTime, 8},
    {Flags::Status, 1},
    {Flags::BoardType, 1},
    {Flags::CharacterType, 1},
    {Flags::EquippedPickups, 3},
    {Flags::PlayerCustomization, 17},
    {Flags::PlayerPosition, 1},
    {Flags::GameStartTimeStamp, 4},
    {Flags::ClientSessionId, 11},
    {Flags::Country, 3},
    {Flags::GameVersion, 4},
    {Flags::IsBot, 1},
    {Flags::All103, 2 + 8 + 1 + 8 + 8 + 1 + 1 + 1 + 3 + 17 + 1 + 4 + 11 + 3 + 4 + 1},
};

class PlayerRecordRoundTrip : public ::testing::TestWithParam<FlagCase> {};

TEST_P(PlayerRecordRoundTrip, BothReadersRestoreTheFlaggedFieldsAndLeaveTheOthers) {
    const FlagCase& flagCase = GetParam();
    const NetworkPlayerInfo source = Full();
    const Bytes bytes = source.Serialize(flagCase.flags);
    EXPECT_EQ(bytes.size(), flagCase.bytes);

    // The readers must agree on well-formed bytes; they part only on short or malformed ones.
    for (const bool safe : {true, false}) {
        SCOPED_TRACE(safe ? "safe reader" : "plain reader");
        // A new Blank for each pass, so that fields restored by the first reader can't hide a
        // failure of the second.
        NetworkPlayerInfo read = Blank();
        EXPECT_TRUE(read.Deserialize(flagCase.flags, bytes, safe));
        ExpectFields(read, source, Blank(), flagCase.flags);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFlagAloneAndAll103, PlayerRecordRoundTrip, ::testing::ValuesIn(kFlagCases));

TEST(PlayerRecordWire, FieldsFollowBitOrderWithTheStatusAfterTheTwoTimes) {
    // 0x1FF doesn't fit the single byte a board type has on the wire; only its low byte 0xFF is
    // written, as the expected bytes show.
    NetworkPlayerInfo record("A", "B", BoardType{0x1FF}, CharacterType::Dori);
    record.SetPlayerIndex(2);
    record.SetStatus(NetworkPlayerStatus::Playing);
    // The record starts with a last-heard time of 0 here, so this also sets the delta to 1.0 - 0 =
    // 1.0. That is why the same eight bytes appear twice below.
    record.SetLastHeardFromTime(1.0);  // 00 00 00 00 00 00 F0 3F
    const Flags flags = Flags::ID | Flags::PlayerName | Flags::PlayerIndex | Flags::LastHeardFromTime |
                        Flags::LastHeardFromDeltaTime | Flags::Status | Flags::BoardType | Flags::CharacterType;
    const Bytes expected{1, 'A', 1, 'B', 2, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 9, 0xFF, 8};
    EXPECT_EQ(record.Serialize(flags), expected);
}

TEST(PlayerRecordWire, StatusAloneIsOneByteAndNoFlagsNone) {
    NetworkPlayerInfo record("A", "B", BoardType{}, CharacterType::Ruv);
    record.SetStatus(NetworkPlayerStatus::ReadyToPlay);
    // The braces make a vector of one byte with the value 2, not of two zero bytes.
    EXPECT_EQ(record.Serialize(Flags::Status), Bytes{2});
    EXPECT_TRUE(record.Serialize(Flags::None).empty());
}

TEST(PlayerRecordSafeReader, EmptyBytesGiveEveryDefault) {
    NetworkPlayerInfo record = Full();
    // Starting from Full proves that defaults are written over existing values. A missing field is
    // not simply left as it was.
    EXPECT_FALSE(record.DeserializeSafe(Flags::All103, {}));
    EXPECT_EQ(record.id(), "not_set");
    EXPECT_EQ(record.playerName(), "not_set");
    EXPECT_EQ(record.playerIndex(), 0);
    EXPECT_EQ(record.lastHeardFromTime(), 0.0);
    EXPECT_EQ(record.lastHeardFromDeltaTime(), 0.0);
    EXPECT_EQ(record.status(), NetworkPlayerStatus::Connecting);
    EXPECT_EQ(record.boardType(), BoardType{0});
    EXPECT_EQ(static_cast<int>(record.characterType()), 0);
    // The default is three mines, not empty slots.
    EXPECT_EQ(record.equippedPickups(), kMines);
    EXPECT_EQ(record.playerCustomizationSettings(), "");
    EXPECT_EQ(record.playerPosition(), 0);
    EXPECT_EQ(record.gameStartTimestamp(), 0.0f);
    EXPECT_EQ(record.clientSessionId(), "");
    EXPECT_EQ(record.country(), "");
    // A version that could not be read becomes -1, while a record built from names and types has
    // 0.
    EXPECT_EQ(record.gameVersion(), -1);
    EXPECT_FALSE(record.isBot());

    // The constructor that takes bytes has no return value to report failure with, so the defaults
    // are the visible sign that nothing was read.
    const NetworkPlayerInfo fromBytes{std::span<const std::uint8_t>{}};
    EXPECT_EQ(fromBytes.id(), "not_set");
    EXPECT_EQ(fromBytes.gameVersion(), -1);
}

TEST(PlayerRecordSafeReader, OnePickupShortGivesMinesInAllThreeSlotsAndDefaultsAfter) {
    const NetworkPlayerInfo source = Full();
    Bytes bytes = source.Serialize(Flags::Status | Flags::EquippedPickups | Flags::Country);
    bytes.resize(3);  // status and two of the three pickup slots
    NetworkPlayerInfo record = Blank();
    EXPECT_FALSE(record.DeserializeSafe(Flags::Status | Flags::EquippedPickups | Flags::Country, bytes));
    EXPECT_EQ(record.status(), source.status());
    // The slots are taken all together or not at all: Bubble and Bazooka were present in the bytes
    // but are dropped because the third is missing.
    EXPECT_EQ(record.equippedPickups(), kMines);
    EXPECT_EQ(record.country(), "");
}

TEST(PlayerRecordSafeReader, MalformedFieldTakesItsDefaultAndReadingGoesOn) {
    const Flags flags = Flags::Status | Flags::EquippedPickups | Flags::GameVersion;
    // One status byte, three pickup bytes, then 104 as a four-byte little-endian integer.
    const Bytes bytes{200, 1, 9, 2, 104, 0, 0, 0};  // no status 200, no pickup kind 9
    NetworkPlayerInfo record = Blank();
    EXPECT_FALSE(record.DeserializeSafe(flags, bytes));
    EXPECT_EQ(record.status(), NetworkPlayerStatus::Connecting);
    EXPECT_EQ(record.equippedPickups(), kMines);
    // A bad field still uses up its full width. Had reading stopped at the 9, the version would
    // have been taken from the wrong offset.
    EXPECT_EQ(record.gameVersion(), 104);
}

TEST(PlayerRecordPlainReader, ShortDataFailsAndKeepsTheFieldsReadSoFar) {
    const NetworkPlayerInfo source = Full();
    const Flags flags = Flags::ID | Flags::Status | Flags::EquippedPickups | Flags::Country;
    Bytes bytes = source.Serialize(flags);
    // Four bytes remain: the length and letter of the id, the status, and Bubble.
    bytes.resize(2 + 1 + 1);  // id, status and the first pickup slot

    NetworkPlayerInfo record = Blank();
    EXPECT_FALSE(record.DeserializeUnsafe(flags, bytes));
    EXPECT_EQ(record.id(), source.id());
    EXPECT_EQ(record.status(), source.status());
    // The slots were replaced before their bytes ran out.
    EXPECT_EQ(record.equippedPickups(), (NetworkPlayerInfo::Pickups{Pickup::Bubble, Pickup::None, Pickup::None}));
    // Reading ended at the pickups, so the country is still Blank's, where DeserializeSafe would
    // have set its default.
    EXPECT_EQ(record.country(), Blank().country());
}

TEST(PlayerRecordPlainReader, MalformedTruthValueFails) {
    NetworkPlayerInfo record = Blank();
    // Only 0 and 1 are accepted as truth values. The 2 is refused and the flag stays as Blank set
    // it.
    EXPECT_FALSE(record.DeserializeUnsafe(Flags::IsBot, Bytes{2}));
    EXPECT_FALSE(record.isBot());
    EXPECT_TRUE(record.DeserializeUnsafe(Flags::IsBot, Bytes{1}));
    EXPECT_TRUE(record.isBot());
}

TEST(PlayerRecord, ConstructionDefaultsAndPickupForms) {
    engine::World world;
    // A new record takes its first last-heard time from the world's unscaled clock, so the world
    // has to exist before the records are built.
    world.time().unscaledTime = 5.5;
    const NetworkPlayerInfo plain("A", "Ann", BoardType{3}, CharacterType::Zudi);
    // The index stays at 99 until SetPlayerIndex is called.
    EXPECT_EQ(plain.playerIndex(), 99);
    EXPECT_EQ(plain.status(), NetworkPlayerStatus::Connecting);
    EXPECT_EQ(plain.lastHeardFromTime(), 5.5);
    EXPECT_EQ(plain.lastHeardFromDeltaTime(), 0.0);
    EXPECT_EQ(plain.equippedPickups(), NetworkPlayerInfo::Pickups{});
    EXPECT_EQ(plain.gameVersion(), 0);
    EXPECT_FALSE(plain.isBot());

    // A list shorter than three is filled up with None, and the longer list below loses its fourth
    // entry. A single pickup, as in the last form, is copied into all three slots.
    const NetworkPlayerInfo shortList("A", "Ann", BoardType{3}, CharacterType::Zudi, std::vector{Pickup::Mine}, "c");
    EXPECT_EQ(shortList.equippedPickups(), (NetworkPlayerInfo::Pickups{Pickup::Mine, Pickup::None, Pickup::None}));
    EXPECT_EQ(shortList.playerCustomizationSettings(), "c");
    const NetworkPlayerInfo longList(
        "A", "Ann", BoardType{3}, CharacterType::Zudi,
        std::vector{Pickup::Mine, Pickup::Bubble, Pickup::Bazooka, Pickup::SpeedBoost}, "c");
    EXPECT_EQ(longList.equippedPickups(), (NetworkPlayerInfo::Pickups{Pickup::Mine, Pickup::Bubble, Pickup::Bazooka}));
    const NetworkPlayerInfo one("A", "Ann", BoardType{3}, CharacterType::Zudi, Pickup::SpeedBoost, "c");
    EXPECT_EQ(one.equippedPickups(),
              (NetworkPlayerInfo::Pickups{Pickup::SpeedBoost, Pickup::SpeedBoost, Pickup::SpeedBoost}));
}

TEST(PlayerRecord, SettingTheLastHeardTimeSetsTheDelta) {
    NetworkPlayerInfo record("A", "Ann", BoardType{}, CharacterType::Ruv);
    record.SetLastHeardFromTime(2.0);
    // The delta is the new time minus the previous one, 2.75 - 2.0 = 0.75. These values are exact
    // in binary, so plain equality holds.
    record.SetLastHeardFromTime(2.75);
    EXPECT_EQ(record.lastHeardFromTime(), 2.75);
    EXPECT_EQ(record.lastHeardFromDeltaTime(), 0.75);
}

TEST(PlayerRecord, RecordsAreEqualByIdAndTwoAbsentRecordsAreEqual) {
    const NetworkPlayerInfo a("A", "Ann", BoardType{}, CharacterType::Ruv);
    // Name, board and character all differ from the first record; the shared id alone decides.
    const NetworkPlayerInfo sameId("A", "Bob", BoardType{2}, CharacterType::Dori);
    const NetworkPlayerInfo other("B", "Ann", BoardType{}, CharacterType::Ruv);
    EXPECT_TRUE(a.Equals(sameId));
    EXPECT_FALSE(a.Equals(other));
    // The static form takes pointers, so either side may be absent. One absent record never equals
    // a present one.
    EXPECT_TRUE(NetworkPlayerInfo::Equals(nullptr, nullptr));
    EXPECT_FALSE(NetworkPlayerInfo::Equals(&a, nullptr));
    EXPECT_TRUE(NetworkPlayerInfo::Equals(&a, &sameId));
}

}  // namespace
