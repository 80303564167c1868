/*
 * Writes a text-to-object dictionary as one .NET remoting binary message. Writer::Message puts out
 * the header, the root dictionary (id 1), its comparer (id 2), the pair array (id 3), any byte
 * arrays and the end record. The root refers to the comparer and the pairs by id before they are
 * written, so these fixed ids must match in all places. Pairs, texts and byte arrays draw their
 * ids from one running counter.
 */
#include <array>
#include <string_view>

#include "engine/io/byte_writer.h"
#include "foundation/serialization/dictionary_binary.h"
#include "foundation/serialization/nrbf_format.h"

namespace {

using engine::ByteWriter;
using nrbf::BinaryType;
using nrbf::Primitive;
using nrbf::Record;

// The bucket-table sizes of the .NET dictionary, and its rule beyond the table.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

// Trial division up to the square root: a larger divisor would have a smaller partner already
// tried.
bool IsPrime(std::int64_t candidate) {
    if (candidate < 2) return false;
    for (std::int64_t divisor = 2; divisor * divisor <= candidate; ++divisor) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

// Gives the smallest table size that holds count entries: 3 gives 3, 4 gives 7. An empty
// dictionary gives 0, which ReadDictionary takes as the sign that no pair array is due.
std::int32_t HashSize(std::size_t count) {
    if (count == 0) return 0;
    for (const std::int32_t prime : kPrimes) {
        if (static_cast<std::size_t>(prime) >= count) return prime;
    }
    // Setting the lowest bit starts at an odd number, and steps of 2 skip the even ones. Primes
    // that are one more than a multiple of 101 are passed over.
    for (std::int64_t candidate = static_cast<std::int64_t>(count) | 1;; candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) return static_cast<std::int32_t>(candidate);
    }
}

// Good for one message, since neither the id counter nor the deferred list is reset.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : m_out(out) {}

    void Message(const ObjectDictionary& dictionary) {
        RecordType(Record::SerializedStreamHeader);
        // The root's id, a header id, then format version 1 and 0, which Reader::Message checks.
        m_out.Put<std::int32_t>(1);
        m_out.Put<std::int32_t>(-1);
        m_out.Put<std::int32_t>(1);
        m_out.Put<std::int32_t>(0);
        Root(dictionary);
        Comparer();
        // An empty dictionary has no KeyValuePairs member and so no reference to id 3; writing the
        // array anyway would leave it without an owner.
        if (!dictionary.empty()) Pairs(dictionary);
        for (const Deferred& array : m_deferred) ByteArray(array.id, *array.bytes);
        RecordType(Record::MessageEnd);
    }

private:
    // Points into the caller's dictionary without a copy, so the dictionary must stay unchanged
    // until Message is done.
    struct Deferred {
        std::int32_t id;
        const std::vector<std::uint8_t>* bytes;
    };

    void RecordType(Record record) { m_out.U8(static_cast<std::uint8_t>(record)); }

    // Stops after the member names. The caller must go on with all type codes, then their extra
    // data, then the values, each in member order.
    void ClassHeader(std::int32_t id, std::string_view name, std::initializer_list<std::string_view> members) {
        RecordType(Record::SystemClassWithMembersAndTypes);
        m_out.Put<std::int32_t>(id);
        m_out.String(name);
        m_out.Put<std::int32_t>(static_cast<std::int32_t>(members.size()));
        for (const std::string_view member : members) m_out.String(member);
    }

    void Root(const ObjectDictionary& dictionary) {
        const bool filled = !dictionary.empty();
        if (filled) {
            ClassHeader(1, nrbf::kDictionaryType, {"Version", "Comparer", "HashSize", "KeyValuePairs"});
        } else {
            ClassHeader(1, nrbf::kDictionaryType, {"Version", "Comparer", "HashSize"});
        }
        // One type code per member; the extra data for the same members follows in the same order
        // below.
        Type(BinaryType::Primitive);
        Type(BinaryType::SystemClass);
        Type(BinaryType::Primitive);
        if (filled) Type(BinaryType::SystemClass);
        m_out.U8(static_cast<std::uint8_t>(Primitive::Int32));
        m_out.String(nrbf::kComparerType);
        m_out.U8(static_cast<std::uint8_t>(Primitive::Int32));
        if (filled) m_out.String(nrbf::kPairType + "[]");
        m_out.Put<std::int32_t>(static_cast<std::int32_t>(dictionary.size()));  // modification count
        Reference(2);
        m_out.Put<std::int32_t>(HashSize(dictionary.size()));
        if (filled) Reference(3);
    }

    void Comparer() { ClassHeader(2, nrbf::kComparerType, {}); }

    void Pairs(const ObjectDictionary& dictionary) {
        RecordType(Record::BinaryArray);
        m_out.Put<std::int32_t>(3);
        m_out.U8(0);  // single-dimensional
        m_out.Put<std::int32_t>(1);
        m_out.Put<std::int32_t>(static_cast<std::int32_t>(dictionary.size()));
        Type(BinaryType::SystemClass);
        m_out.String(nrbf::kPairType);
        // 0 means that no pair has been written yet, which is unambiguous because ids here start
        // at 4.
        std::int32_t pairMetadata = 0;
        for (const auto& [key, value] : dictionary) {
            // With two text-to-text entries the pairs get ids 4 and 7, the keys 5 and 8, the
            // values 6 and 9. A number takes no id.
            const std::int32_t id = m_nextId++;
            if (pairMetadata == 0) {
                ClassHeader(id, nrbf::kPairType, {"key", "value"});
                Type(BinaryType::String);
                Type(BinaryType::Object);
                pairMetadata = id;
            } else {
                // Later pairs name the first pair's id instead of repeating the class name,
                // members and types.
                RecordType(Record::ClassWithId);
                m_out.Put<std::int32_t>(id);
                m_out.Put<std::int32_t>(pairMetadata);
            }
            String(key);
            Value(value);
        }
    }

    void Type(BinaryType type) { m_out.U8(static_cast<std::uint8_t>(type)); }

    void Reference(std::int32_t id) {
        RecordType(Record::MemberReference);
        m_out.Put<std::int32_t>(id);
    }

    void String(std::string_view text) {
        RecordType(Record::BinaryObjectString);
        m_out.Put<std::int32_t>(m_nextId++);
        m_out.String(text);
    }

    // The code must name the same type as T, because the reader chooses the width from the code
    // alone.
    template <class T>
    void Typed(Primitive code, T value) {
        RecordType(Record::MemberPrimitiveTyped);
        m_out.U8(static_cast<std::uint8_t>(code));
        m_out.Put(value);
    }

    void Value(const DictionaryValue& value) {
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    RecordType(Record::ObjectNull);
                } else if constexpr (std::is_same_v<T, bool>) {
                    RecordType(Record::MemberPrimitiveTyped);
                    m_out.U8(static_cast<std::uint8_t>(Primitive::Boolean));
                    m_out.Bool(v);
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    Typed(Primitive::Int32, v);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    Typed(Primitive::Int64, v);
                } else if constexpr (std::is_same_v<T, float>) {
                    Typed(Primitive::Single, v);
                } else if constexpr (std::is_same_v<T, double>) {
                    Typed(Primitive::Double, v);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    String(v);
                } else {
                    // Arrays are objects of their own, written after the pairs.
                    const std::int32_t id = m_nextId++;
                    // The id is fixed here and kept with the array, so that ByteArray later writes
                    // it under the id the pair refers to.
                    Reference(id);
                    m_deferred.push_back({id, &v});
                }
            },
            value);
    }

    // Id, length, element type, then the raw bytes: the order in which ReadPrimitiveArray takes
    // them.
    void ByteArray(std::int32_t id, const std::vector<std::uint8_t>& bytes) {
        RecordType(Record::ArraySinglePrimitive);
        m_out.Put<std::int32_t>(id);
        m_out.Put<std::int32_t>(static_cast<std::int32_t>(bytes.size()));
        m_out.U8(static_cast<std::uint8_t>(Primitive::Byte));
        m_out.Bytes(bytes);
    }

    ByteWriter m_out;
    // Ids 1 to 3 belong to the root, the comparer and the pair array.
    std::int32_t m_nextId = 4;
    std::vector<Deferred> m_deferred;
};

}  // namespace

std::vector<std::uint8_t> DictionaryBinary::Serialize(const ObjectDictionary& dictionary) {
    std::vector<std::uint8_t> bytes;
    Writer(bytes).Message(dictionary);
    return bytes;
}
