/*
 * Checks the binary snapshot of a store inventory: products first, then currencies, each section
 * led by a four-byte count. Set calls fill two separate maps that keep insertion order,
 * SerializeToByteArray writes them, and DeserializeFromByteArray merges a snapshot into whatever
 * the maps already hold. Reading stores records one by one, so a broken snapshot reports a format
 * error but keeps the records completed before the break. The tests compare exact bytes, round
 * trips, damaged input, partial windows and text encoding.
 */
#include "economy/store/store_inventory_serializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::StoreInventorySerializer;
using Bytes = std::vector<std::uint8_t>;

// One product "ab" holding "Stock" = "1", and no currency.
const Bytes kOneProduct = {0x01, 0x00, 0x00, 0x00, 0x02, 0x61, 0x62, 0x01, 0x00, 0x00, 0x00, 0x05,
                           0x53, 0x74, 0x6F, 0x63, 0x6B, 0x01, 0x31, 0x00, 0x00, 0x00, 0x00};

// Product count 3 but only two complete records ("a" and "b", no entries), then the third
// record's id and half its entry count.
const Bytes kTruncatedThirdRecord = {0x03, 0x00, 0x00, 0x00, 0x01, 0x61, 0x00, 0x00, 0x00, 0x00,
                                     0x01, 0x62, 0x00, 0x00, 0x00, 0x00, 0x01, 0x63, 0x01, 0x00};

// Lets a test join named snapshots with literal bytes, for example to put foreign bytes before or
// after a valid one.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

const Bytes kNoItems(4, 0x00);

// The products differ in their number of entries, and their ids are not in alphabetical order, so
// a sorted map or a fixed entry layout would fail the tests that use this.
StoreInventorySerializer FilledSerializer() {
    StoreInventorySerializer serializer;
    serializer.SetProduct("removeads", {{"Stock", "1"}, {"Equipped", "False"}, {"activationtime", "0"}});
    serializer.SetProduct("hat", {{"Stock", "0"}, {"Equipped", "True"}});
    serializer.SetProduct("vip", {{"Stock", "1"}, {"Equipped", "False"}, {"activationtime", "-1"}, {"extradata", "{}"}});
    serializer.SetCurrency("coins", {{"Stock", "1.234568E+07"}});
    serializer.SetCurrency("premium", {{"Stock", "25"}});
    return serializer;
}

// Returns the ids in iteration order, which lets tests check the order of records and not just
// their presence.
std::vector<std::string> Ids(const KxLib::Store::RecordMap& records) {
    std::vector<std::string> ids;
    for (const auto& [id, map] : records) ids.push_back(id);
    return ids;
}

TEST(StoreInventorySerializer, WritesTheByteExactSnapshot) {
    StoreInventorySerializer serializer;
    // An empty inventory still writes both counts, four zero bytes each.
    EXPECT_EQ(serializer.SerializeToByteArray(), Bytes(8, 0x00)) << "empty";
    serializer.SetProduct("ab", {{"Stock", "1"}});
    EXPECT_EQ(serializer.SerializeToByteArray(), kOneProduct);
}

TEST(StoreInventorySerializer, ReadsTheByteExactSnapshot) {
    StoreInventorySerializer serializer;
    EXPECT_TRUE(serializer.DeserializeFromByteArray(kOneProduct));
    // Must be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(serializer.GetProduct("ab"), nullptr);
    EXPECT_EQ(*serializer.GetProduct("ab"), (EntryMap{{"Stock", "1"}}));
    EXPECT_TRUE(serializer.currencies().empty());
}

TEST(StoreInventorySerializer, RoundTripsProductsThenCurrenciesInInsertionOrder) {
    const StoreInventorySerializer source = FilledSerializer();
    StoreInventorySerializer copy;
    EXPECT_TRUE(copy.DeserializeFromByteArray(source.SerializeToByteArray()));
    EXPECT_EQ(copy.products(), source.products());
    EXPECT_EQ(copy.currencies(), source.currencies());
    EXPECT_EQ(Ids(copy.products()), (std::vector<std::string>{"removeads", "hat", "vip"}));
    // Equal bytes also prove equal order, since records and entries are written in the order the
    // maps hold them.
    EXPECT_EQ(copy.SerializeToByteArray(), source.SerializeToByteArray());
}

TEST(StoreInventorySerializer, SetReplacesAMapInItsPlace) {
    StoreInventorySerializer serializer = FilledSerializer();
    // The new map replaces the old one whole, so Equipped and activationtime disappear, while the
    // id keeps its first position.
    serializer.SetProduct("removeads", {{"Stock", "0"}});
    EXPECT_EQ(Ids(serializer.products()), (std::vector<std::string>{"removeads", "hat", "vip"}));
    EXPECT_EQ(*serializer.GetProduct("removeads"), (EntryMap{{"Stock", "0"}}));
    EXPECT_EQ(serializer.GetProduct("coins"), nullptr) << "products and currencies are apart";
    EXPECT_NE(serializer.GetCurrency("coins"), nullptr);
    serializer.Clear();
    EXPECT_TRUE(serializer.products().empty());
    EXPECT_TRUE(serializer.currencies().empty());
}

TEST(StoreInventorySerializer, ReadingMergesIntoTheMaps) {
    StoreInventorySerializer reader;
    // "hat" is also in the snapshot and "local" is not, which covers both sides of a merge: the
    // one is overwritten, the other survives.
    reader.SetProduct("hat", {{"Stock", "9"}});
    reader.SetProduct("local", {{"Stock", "2"}});
    const Bytes snapshot = FilledSerializer().SerializeToByteArray();
    ASSERT_TRUE(reader.DeserializeFromByteArray(snapshot));
    // A copy of the state after one read; reading the same bytes again must neither append
    // duplicates nor move records.
    const StoreInventorySerializer once = reader;
    ASSERT_TRUE(reader.DeserializeFromByteArray(snapshot));
    EXPECT_EQ(reader.products(), once.products()) << "a second read changes nothing";
    // Ids already present keep their places and new ones follow in snapshot order, so "hat" stays
    // ahead of "removeads" although the snapshot lists it second.
    EXPECT_EQ(Ids(reader.products()), (std::vector<std::string>{"hat", "local", "removeads", "vip"}));
    // The record is replaced, not combined entry by entry: the stock of 9 becomes 0 and Equipped
    // appears.
    EXPECT_EQ(*reader.GetProduct("hat"), (EntryMap{{"Stock", "0"}, {"Equipped", "True"}}));
    EXPECT_EQ(*reader.GetProduct("local"), (EntryMap{{"Stock", "2"}}));
}

TEST(StoreInventorySerializer, EmptyAndNonPositiveCountsReadNoRecords) {
    StoreInventorySerializer serializer = FilledSerializer();
    const StoreInventorySerializer before = serializer;
    // Both counts have their sign bit set. They must read as negative and so as no records, not as
    // huge unsigned numbers.
    const Bytes negativeCounts = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80};
    for (const Bytes& bytes : {Bytes(8, 0x00), negativeCounts}) {
        // A snapshot without records is a success, and because reading merges, it does not clear
        // the maps.
        EXPECT_TRUE(serializer.DeserializeFromByteArray(bytes));
        EXPECT_EQ(serializer.products(), before.products());
        EXPECT_EQ(serializer.currencies(), before.currencies());
    }
}

TEST(StoreInventorySerializer, ARepeatedKeyKeepsItsFirstPlaceAndLastValue) {
    const Bytes record = {0x01, 0x00, 0x00, 0x00, 0x01, 0x70, 0x03, 0x00, 0x00, 0x00, 0x01, 0x61, 0x01, 0x31,
                          0x01, 0x62, 0x01, 0x32, 0x01, 0x61, 0x01, 0x33, 0x00, 0x00, 0x00, 0x00};
    StoreInventorySerializer serializer;
    EXPECT_TRUE(serializer.DeserializeFromByteArray(record));
    // Three pairs were read but two entries remain: the third pair repeats the first key, so its
    // value wins while "a" stays ahead of "b".
    EXPECT_EQ(*serializer.GetProduct("p"), (EntryMap{{"a", "3"}, {"b", "2"}}));
}

TEST(StoreInventorySerializer, ManyRepeatedKeysAreMergedTheSameWay) {
    StoreInventorySerializer source;
    EntryMap many;
    // Forty distinct keys, k0 to k39, so the merge rule is also checked on a record much longer
    // than the three pairs above.
    for (int index = 0; index < 40; ++index) many.Set("k" + std::to_string(index), std::to_string(index));
    source.SetProduct("p", many);
    Bytes bytes = source.SerializeToByteArray();
    // Repeat the record's first pair at its end with another value: 41 pairs.
    const Bytes repeat = {0x02, 0x6B, 0x30, 0x01, 0x58};
    // The last four bytes are the currency count, so inserting before them places the pair
    // directly after the record's last entry.
    bytes.insert(bytes.end() - 4, repeat.begin(), repeat.end());
    // Index 6 follows from four count bytes, one length byte and the one-byte id. Only the low
    // byte changes, since 40 and 41 both fit in it and the other three stay 0.
    bytes[6] = 41;  // the record's entry count, after the record count and the id "p"
    StoreInventorySerializer read;
    ASSERT_TRUE(read.DeserializeFromByteArray(bytes));
    // Set on an existing key changes the value in place, which is the same result the reader must
    // produce.
    many.Set("k0", "X");
    EXPECT_EQ(*read.GetProduct("p"), many);
}

TEST(StoreInventorySerializer, TrailingBytesAreIgnored) {
    StoreInventorySerializer serializer;
    // Success means that both sections were read completely, not that the input was used up.
    EXPECT_TRUE(serializer.DeserializeFromByteArray(Concat({kOneProduct, {0xDE, 0xAD}})));
    EXPECT_EQ(serializer.products().size(), 1U);
}

TEST(StoreInventorySerializer, BytesEndingInsideARecordFailAndKeepTheCompletedRecords) {
    StoreInventorySerializer serializer;
    const auto result = serializer.DeserializeFromByteArray(kTruncatedThirdRecord);
    // The result converts to bool for success and also tells what kind of failure it was.
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.IsFormatError());
    // The third product never appears: a record enters the map only after all its entries have
    // been read.
    EXPECT_EQ(Ids(serializer.products()), (std::vector<std::string>{"a", "b"}));
}

TEST(StoreInventorySerializer, MalformedSnapshotsFailWithoutReadingPastTheirEnd) {
    // A string length is stored in groups of seven bits, at most five of them. Four groups cover
    // 28 bits, so the fifth has room for four more; a larger fifth group goes over 32 bits, and
    // one that sets the top bit gives a negative length. Lengths and counts that promise more than
    // the remaining bytes must fail as well.
    const struct {
        const char* row;
        Bytes bytes;
        // It is 1 in the rows that break after the complete product section, in the currency part,
        // and 0 where the first product itself is cut or malformed.
        std::size_t productsKept;
    } cases[] = {
        {"no bytes", {}, 0},
        {"count cut short", {0x01, 0x00}, 0},
        {"missing currency count", Bytes(kOneProduct.begin(), kOneProduct.end() - 4), 1},
        {"length prefix of six groups", {0x01, 0x00, 0x00, 0x00, 0x81, 0x81, 0x81, 0x81, 0x81, 0x01}, 0},
        {"length over 32 bits", {0x01, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x10}, 0},
        {"negative length", {0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 0},
        {"length beyond the bytes", {0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x61}, 0},
        {"length prefix cut short", {0x01, 0x00, 0x00, 0x00, 0x80}, 0},
        {"huge entry count", {0x01, 0x00, 0x00, 0x00, 0x01, 0x61, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x6B}, 0},
        {"value missing", {0x01, 0x00, 0x00, 0x00, 0x01, 0x61, 0x01, 0x00, 0x00, 0x00, 0x01, 0x6B}, 0},
        {"currency cut short", Concat({Bytes(kOneProduct.begin(), kOneProduct.end() - 4), {0x01, 0x00, 0x00, 0x00, 0x02, 0x63}}), 1},
    };
    for (const auto& c : cases) {
        StoreInventorySerializer serializer;
        const auto result = serializer.DeserializeFromByteArray(c.bytes);
        EXPECT_FALSE(result) << c.row;
        EXPECT_TRUE(result.IsFormatError()) << c.row;
        EXPECT_EQ(serializer.products().size(), c.productsKept) << c.row;
    }
}

TEST(StoreInventorySerializer, ReadsOnlyInsideTheGivenWindow) {
    // Three foreign bytes come before the snapshot and four after it. Starting at offset 3 with
    // the snapshot's own size must ignore both.
    const Bytes framed = Concat({{0xAA, 0xBB, 0xCC}, kOneProduct, {0x05, 0x00, 0x00, 0x00}});
    StoreInventorySerializer serializer;
    EXPECT_TRUE(serializer.DeserializeFromByteArray(framed, 3, kOneProduct.size()));
    EXPECT_NE(serializer.GetProduct("ab"), nullptr);

    StoreInventorySerializer cut;
    // One byte less cuts the currency count short. The bytes that follow in the array would
    // complete it, so a reader that looked past the window would wrongly succeed.
    EXPECT_FALSE(cut.DeserializeFromByteArray(framed, 3, kOneProduct.size() - 1)) << "the window ends first";
    EXPECT_EQ(cut.products().size(), 1U);

    StoreInventorySerializer outside;
    // The length alone would fit the array, but with offset 3 the window ends three bytes past it.
    EXPECT_TRUE(outside.DeserializeFromByteArray(framed, 3, framed.size()).IsFormatError());
    // An offset beyond the end is refused even though no bytes are asked for.
    EXPECT_TRUE(outside.DeserializeFromByteArray(framed, framed.size() + 1, 0).IsFormatError());
    EXPECT_TRUE(outside.products().empty());
}

TEST(StoreInventorySerializer, LongStringsUseSeveralLengthGroups) {
    StoreInventorySerializer serializer;
    const std::string longId(200, 'x');
    // A product without entries is still written as a record with an entry count of 0.
    serializer.SetProduct(longId, {});
    const Bytes bytes = serializer.SerializeToByteArray();
    // Four bytes of product count, two of length, 200 of id, four of entry count and four of
    // currency count.
    ASSERT_EQ(bytes.size(), 4U + 2U + 200U + 4U + 4U);
    // 200 is 72 + 1 × 128. The low group 72 (0x48) is written first with the high bit set to
    // announce another group, giving 0xC8, and the remaining 1 follows.
    EXPECT_EQ(bytes[4], 0xC8);
    EXPECT_EQ(bytes[5], 0x01);
    StoreInventorySerializer copy;
    EXPECT_TRUE(copy.DeserializeFromByteArray(bytes));
    EXPECT_NE(copy.GetProduct(longId), nullptr);
}

TEST(StoreInventorySerializer, TextsAreUtf8AndIllFormedBytesReadAsReplacementCharacters) {
    StoreInventorySerializer source;
    source.SetProduct("caf\xC3\xA9", {{"name", "\xE2\x82\xAC"}});
    StoreInventorySerializer copy;
    ASSERT_TRUE(copy.DeserializeFromByteArray(source.SerializeToByteArray()));
    EXPECT_NE(copy.GetProduct("caf\xC3\xA9"), nullptr);

    const Bytes illFormed = {0x01, 0x00, 0x00, 0x00, 0x02, 0x61, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    StoreInventorySerializer read;
    ASSERT_TRUE(read.DeserializeFromByteArray(illFormed));
    // The invalid byte is replaced by the three-byte U+FFFD, so the id grows from two bytes to
    // four, and it is this replaced text that serves as the lookup key.
    EXPECT_NE(read.GetProduct("a\xEF\xBF\xBD"), nullptr);
}

}  // namespace
