/*
 * Tests reading and writing an ordered dictionary as a .NET binary format message. The input comes
 * from three sources: the output of Serialize, that output with bytes changed or cut off, and
 * messages built record by record with Blob. Deserialize returns an optional error text, with
 * nullopt for no error, and fills the caller's dictionary through a pointer. Many tests therefore
 * put an entry into that dictionary first and then check whether it was replaced or kept.
 */
#include "foundation/serialization/dictionary_binary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/io/byte_writer.h"
#include "foundation/serialization/nrbf_format.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Puts int beside long and float beside double, so that a reader which widened a value would be
// caught by the type check. The long is 2^40, which does not fit in 32 bits, and the 8192-byte
// block makes up most of the message.
ObjectDictionary EveryKind() {
    return {{"int", std::int32_t{5}},
            {"long", std::int64_t{1} << 40},
            {"float", 0.1f},
            {"double", 0.1},
            {"bool", true},
            {"text", std::string("héllo")},
            {"none", std::monostate{}},
            {"store", Bytes(8192, 0xAB)}};
}

TEST(DictionaryBinary, RoundTripKeepsOrderAndTheExactTypeOfEachValue) {
    const ObjectDictionary original = EveryKind();
    // The stale entry must be gone afterwards: a successful read replaces the content and does not
    // merge into it. The size check below would catch a leftover.
    ObjectDictionary read{{"stale", std::int32_t{1}}};
    EXPECT_EQ(DictionaryBinary::Deserialize(&read, DictionaryBinary::Serialize(original)), std::nullopt);
    ASSERT_EQ(read.size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        EXPECT_EQ(read[i].first, original[i].first);
        // The index names the active alternative of the variant. Checking it before the value
        // tells a changed type apart from a changed number in the failure output.
        EXPECT_EQ(read[i].second.index(), original[i].second.index()) << original[i].first;
        EXPECT_EQ(read[i].second, original[i].second) << original[i].first;
    }
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(read[0].second)) << "5 stays a 32-bit int";
}

TEST(DictionaryBinary, EmptyDictionaryRoundTrips) {
    ObjectDictionary read{{"stale", std::int32_t{1}}};
    EXPECT_EQ(DictionaryBinary::Deserialize(&read, DictionaryBinary::Serialize({})), std::nullopt);
    EXPECT_TRUE(read.empty());
}

TEST(DictionaryBinary, MessageStartsWithTheStreamHeaderAndEndsWithMessageEnd) {
    const Bytes blob = DictionaryBinary::Serialize({{"a", std::int32_t{1}}});
    // Seventeen bytes of stream header: the record number 0, then four little-endian 32-bit
    // integers, which are root id 1, header id -1 and version 1.0. The last byte opens the root
    // object. The Blob constructor writes the same header.
    const Bytes header = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                          static_cast<std::uint8_t>(nrbf::Record::SystemClassWithMembersAndTypes)};
    ASSERT_GT(blob.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), blob.begin()));
    EXPECT_EQ(blob.back(), static_cast<std::uint8_t>(nrbf::Record::MessageEnd));
}

// HashSize follows the reference to the comparer (record 9, id 2).
std::int32_t HashSizeOf(const Bytes& blob) {
    // The marker is the record number 9 followed by the id 2 as a little-endian 32-bit integer,
    // five bytes in all, so the size starts at offset 5. When the marker is not found the result
    // stays -1, which no case expects.
    const Bytes marker = {9, 2, 0, 0, 0};
    const auto at = std::search(blob.begin(), blob.end(), marker.begin(), marker.end());
    std::int32_t size = -1;
    if (at != blob.end()) std::memcpy(&size, &*(at + 5), 4);
    return size;
}

TEST(DictionaryBinary, HashSizeIsTheSmallestTablePrimeAtLeastTheCount) {
    // The cases sit on both sides of a step: three entries still fit size 3, a fourth moves to 7.
    // An empty dictionary gives 0 and not the first prime.
    const std::pair<int, std::int32_t> cases[] = {{0, 0}, {1, 3}, {3, 3}, {4, 7}, {40, 47}, {100, 107}};
    for (const auto& [count, expected] : cases) {
        ObjectDictionary dictionary;
        for (int i = 0; i < count; ++i) dictionary.emplace_back("k" + std::to_string(i), std::int32_t{i});
        EXPECT_EQ(HashSizeOf(DictionaryBinary::Serialize(dictionary)), expected) << count;
    }
}

// Hand-made messages, written record by record.
class Blob {
public:
    // Writes the stream header at once with root id 1, so the object meant as the root has to be
    // given id 1. The writer appends to m_bytes, and the methods return the blob itself so that a
    // message can be chained in stream order.
    Blob() : m_out(m_bytes) {
        Record(nrbf::Record::SerializedStreamHeader);
        m_out.Put<std::int32_t>(1);
        m_out.Put<std::int32_t>(-1);
        m_out.Put<std::int32_t>(1);
        m_out.Put<std::int32_t>(0);
    }
    Blob& Record(nrbf::Record record) {
        m_out.U8(static_cast<std::uint8_t>(record));
        return *this;
    }
    Blob& Int(std::int32_t value) {
        m_out.Put(value);
        return *this;
    }
    Blob& Byte(std::uint8_t value) {
        m_out.U8(value);
        return *this;
    }
    Blob& Text(std::string_view text) {
        m_out.String(text);
        return *this;
    }
    // Describes a class but writes no member values; the caller appends those next, in the order
    // of `members`. The format wants all names first, then all type bytes, then the additional
    // type information, hence the separate loops. `additional` holds entries just for the members
    // whose type needs one, so it can be shorter than `members`.
    Blob& Class(std::int32_t id, std::string_view name, std::vector<std::pair<std::string, nrbf::BinaryType>> members,
                std::vector<std::string> additional) {
        Record(nrbf::Record::SystemClassWithMembersAndTypes).Int(id).Text(name).Int(static_cast<std::int32_t>(members.size()));
        for (const auto& member : members) Text(member.first);
        for (const auto& member : members) Byte(static_cast<std::uint8_t>(member.second));
        for (const auto& info : additional) {
            // A string of one character carries a primitive type code and goes out as a raw byte.
            // Anything longer is a class name and goes out as text.
            if (info.size() == 1) {
                Byte(static_cast<std::uint8_t>(info[0]));
            } else {
                Text(info);
            }
        }
        return *this;
    }
    Blob& String(std::int32_t id, std::string_view text) { return Record(nrbf::Record::BinaryObjectString).Int(id).Text(text); }
    Blob& Reference(std::int32_t id) { return Record(nrbf::Record::MemberReference).Int(id); }

    // Root dictionary of `pairs` pairs: the caller writes the pairs after this.
    Blob& Dictionary(const std::string& type, std::int32_t pairs) {
        using nrbf::BinaryType;
        const std::string int32(1, static_cast<char>(nrbf::Primitive::Int32));
        Class(1, type,
              {{"Version", BinaryType::Primitive},
               {"Comparer", BinaryType::SystemClass},
               {"HashSize", BinaryType::Primitive},
               {"KeyValuePairs", BinaryType::SystemClass}},
              {int32, nrbf::kComparerType, int32, nrbf::kPairType + "[]"});
        // The values follow the member list above: Version takes the pair count, Comparer points
        // to object 2, HashSize is fixed at 3 and KeyValuePairs points to object 3. Both
        // references point forward to the objects written next.
        Int(pairs).Reference(2).Int(3).Reference(3);
        Class(2, nrbf::kComparerType, {}, {});
        // Array 3 is single-dimensional (kind 0, rank 1) with `pairs` elements. The element type
        // is a system class, so its class name has to follow as the last part of the record.
        Record(nrbf::Record::BinaryArray).Int(3).Byte(0).Int(1).Int(pairs).Byte(static_cast<std::uint8_t>(BinaryType::SystemClass));
        return Text(nrbf::kPairType);
    }
    Blob& FirstPair(std::int32_t id) {
        return Class(id, nrbf::kPairType, {{"key", nrbf::BinaryType::String}, {"value", nrbf::BinaryType::Object}}, {});
    }
    // Repeats the class layout of the earlier object whose id is `metadata`, so just the key and
    // value have to follow. The tests pass the id given to FirstPair.
    Blob& NextPair(std::int32_t id, std::int32_t metadata) { return Record(nrbf::Record::ClassWithId).Int(id).Int(metadata); }
    // Closes the message and returns a copy of the bytes. Call it last, and once for each blob,
    // since it appends the end record each time.
    Bytes End() {
        Record(nrbf::Record::MessageEnd);
        return m_bytes;
    }

private:
    // Declared before m_out because members are constructed in declaration order and the writer is
    // constructed on this buffer.
    Bytes m_bytes;
    engine::ByteWriter m_out;
};

TEST(DictionaryBinary, ReadsStringReferencesNullsAndEnumerations) {
    Blob blob;
    blob.Dictionary(nrbf::kDictionaryType, 4);
    blob.FirstPair(4).String(5, "a").String(6, "shared");
    // The value refers to string 6, which was written in full as the value of "a", so both keys
    // must read as "shared".
    blob.NextPair(7, 4).String(8, "b").Reference(6);
    blob.NextPair(9, 4).String(10, "c").Record(nrbf::Record::ObjectNull);
    blob.NextPair(11, 4).String(12, "phase");
    // An enumeration is stored as an object with a single Int32 member named value__. The reader
    // is expected to unwrap it to the plain integer 3.
    blob.Record(nrbf::Record::ClassWithMembersAndTypes).Int(13).Text("TutorialPhase").Int(1).Text("value__");
    blob.Byte(static_cast<std::uint8_t>(nrbf::BinaryType::Primitive)).Byte(static_cast<std::uint8_t>(nrbf::Primitive::Int32));
    blob.Int(14).Int(3);  // library id, then the value
    ObjectDictionary read;
    EXPECT_EQ(DictionaryBinary::Deserialize(&read, blob.End()), std::nullopt);
    const ObjectDictionary expected{{"a", std::string("shared")},
                                    {"b", std::string("shared")},
                                    {"c", std::monostate{}},
                                    {"phase", std::int32_t{3}}};
    EXPECT_EQ(read, expected);
}

TEST(DictionaryBinary, RootOfAnotherDictionaryTypeOrNoDictionaryLeavesTheCallerAlone) {
    Blob blob;
    // The value type here is Int32 where the reader expects another dictionary type. That counts
    // as a mismatch and not as damage: no error comes back and the caller's entry stays. A null
    // target is accepted in the same way at the end.
    blob.Dictionary("System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]]", 0);
    const Bytes other = blob.End();
    ObjectDictionary kept{{"x", std::int32_t{1}}};
    EXPECT_EQ(DictionaryBinary::Deserialize(&kept, other), std::nullopt);
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_EQ(DictionaryBinary::Deserialize(nullptr, DictionaryBinary::Serialize(EveryKind())), std::nullopt);
}

TEST(DictionaryBinary, ARootThatIsNoDictionaryIsAnError) {
    Blob text;
    text.String(1, "not a dictionary");
    Blob pair;
    pair.FirstPair(1).String(2, "key").Record(nrbf::Record::ObjectNull);
    for (const Bytes& blob : {text.End(), pair.End()}) {
        ObjectDictionary kept{{"x", std::int32_t{1}}};
        EXPECT_EQ(DictionaryBinary::Deserialize(&kept, blob), "root is not a dictionary");
        EXPECT_EQ(kept.size(), 1u);
    }
}

// A byte changed anywhere reads entries (a changed count may read fewer), names another
// dictionary type (the caller's is left alone) or is an error that leaves the caller's alone: a
// damaged member name never reads as an empty dictionary.
TEST(DictionaryBinary, EveryChangedByteReadsEveryEntryOrIsAnError) {
    const ObjectDictionary five{{"a", std::int32_t{1}},
                                {"b", std::string("two")},
                                {"c", 3.0},
                                {"d", true},
                                {"e", Bytes(4, 0x55)}};
    const Bytes blob = DictionaryBinary::Serialize(five);
    // The masks flip the lowest bit, flip the bit that separates upper from lower case in ASCII
    // letters, and invert the whole byte.
    for (const std::uint8_t mask : {0x01, 0x20, 0xFF}) {
        for (std::size_t i = 0; i < blob.size(); ++i) {
            Bytes changed = blob;
            changed[i] ^= mask;
            const ObjectDictionary kept{{"x", std::int32_t{1}}};
            ObjectDictionary read = kept;
            if (DictionaryBinary::Deserialize(&read, changed)) {
                EXPECT_EQ(read, kept) << "byte " << i << " mask " << int{mask};
            } else {
                // A changed type name of the root also ends here without an error. `read` then
                // still holds the one entry from `kept`, which passes the size check.
                EXPECT_TRUE(!read.empty() && read.size() <= five.size()) << "byte " << i << " mask " << int{mask};
            }
        }
    }
}

TEST(DictionaryBinary, AFilledDictionaryWithoutItsPairArrayIsAnError) {
    Bytes blob = DictionaryBinary::Serialize({{"a", std::int32_t{1}}});
    const std::string_view name = "KeyValuePairs";
    // Finds the member name in order to change its first letter to lower case. The length stays
    // the same, so the rest of the message still parses and just the lookup by name fails.
    const auto at = std::search(blob.begin(), blob.end(), name.begin(), name.end());
    ASSERT_NE(at, blob.end());
    *at = 'k';
    ObjectDictionary kept{{"x", std::int32_t{1}}};
    EXPECT_EQ(DictionaryBinary::Deserialize(&kept, blob), "missing pair array");
    EXPECT_EQ(kept.size(), 1u);
}

TEST(DictionaryBinary, EveryTruncationIsAnErrorAndLeavesTheCallerAlone) {
    const Bytes blob = DictionaryBinary::Serialize(EveryKind());
    // Tries each length below 600, where the varied records lie, and then moves in steps of 97
    // through the long byte block to keep the run short.
    for (std::size_t length = 0; length < blob.size(); length += (length < 600 ? 1 : 97)) {
        ObjectDictionary kept{{"x", std::int32_t{1}}};
        EXPECT_NE(DictionaryBinary::Deserialize(&kept, std::span(blob).first(length)), std::nullopt) << length;
        EXPECT_EQ(kept.size(), 1u);
    }
}

TEST(DictionaryBinary, HugeCountsAndDeepNestingAreRefused) {
    Blob huge;
    // Declares 2147483647 pairs with none behind them. The count itself must be refused, before
    // memory is set aside for it.
    huge.Dictionary(nrbf::kDictionaryType, 0x7FFFFFFF);
    ObjectDictionary kept;
    EXPECT_EQ(DictionaryBinary::Deserialize(&kept, huge.End()), "bad array length");

    Blob deep;
    deep.Record(nrbf::Record::ArraySingleObject).Int(1).Int(1);
    // Together with the array above this gives 41 arrays, each holding the next as its single
    // element. The innermost element is absent, so the expected text also shows that the depth
    // limit is reached before the end of the data.
    for (int i = 0; i < 40; ++i) deep.Record(nrbf::Record::ArraySingleObject).Int(i + 2).Int(1);
    EXPECT_EQ(DictionaryBinary::Deserialize(&kept, deep.End()), "nesting too deep");

    Blob unknown;
    unknown.Record(static_cast<nrbf::Record>(42));
    EXPECT_EQ(DictionaryBinary::Deserialize(&kept, unknown.End()), "unknown record type");
}

}  // namespace
