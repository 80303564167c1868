/*
 * Parses a .NET remoting binary message into a table of objects by id, then picks a text-to-object
 * dictionary out of that table. Deserialize runs Reader::Message over the whole stream first and
 * only then follows references, since a record may refer to an id that appears later. Class
 * layouts are kept by id as well, so that later records can reuse them. Counts, codes and nesting
 * are checked while reading, and a failure is thrown as Malformed and becomes the returned error
 * text.
 */
#include <map>
#include <string_view>

#include "engine/io/byte_reader.h"
#include "foundation/serialization/dictionary_binary.h"
#include "foundation/serialization/nrbf_format.h"

namespace {

using engine::ByteReader;
using nrbf::BinaryType;
using nrbf::Primitive;
using nrbf::Record;

// Bounds the recursion of ReadRecord, so that nested data cannot exhaust the stack. Top-level
// records have depth 0; depth 32 is still read and 33 is refused.
constexpr int kMaxDepth = 32;

// Parse failures unwind to Deserialize, which turns them into its error result.
struct Malformed {
    std::string reason;
};

// A member or element value: none, an inline primitive, or an object by id.
struct Item {
    // Selects the field below that counts: primitive for Primitive, id for Object, neither for
    // Null. A default-made Item is therefore a null, which ReadElements relies on when it resizes.
    enum class Kind { Null, Primitive, Object } kind = Kind::Null;
    DictionaryValue primitive{};
    std::int32_t id = 0;
};

// One entry of the object table. The kind tells which fields are filled: text and members for
// Class, text for String, elements for Array, bytes for Bytes.
struct Object {
    enum class Kind { Class, String, Array, Bytes } kind = Kind::Class;
    std::string text{};  // class name or string value
    std::vector<std::pair<std::string, Item>> members{};
    std::vector<Item> elements{};
    std::vector<std::uint8_t> bytes{};
};

// The primitive code is set for Primitive and PrimitiveArray and stays Null for the other types.
struct MemberType {
    BinaryType type;
    Primitive primitive = Primitive::Null;
};

// The layout of a class without its values. When types is not empty it runs parallel to members,
// index by index.
struct ClassMetadata {
    std::string name{};
    std::vector<std::string> members{};
    std::vector<MemberType> types{};  // empty: every member is a record
};

// Turns the stream into the object table. Message has to run before Find is of use, and pointers
// from Find stay valid as long as the Reader, because map nodes do not move.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : m_in(data) {}

    // Reads up to the end record and returns the root's id without checking that such an object
    // exists; Deserialize does that. The items of top-level records are dropped, as their objects
    // are already in the table.
    std::int32_t Message() {
        if (ReadRecordType() != Record::SerializedStreamHeader) throw Malformed{"missing stream header"};
        const std::int32_t root = Int32();
        Int32();  // header id
        if (Int32() != 1 || Int32() != 0) throw Malformed{"unsupported format version"};
        while (true) {
            const Record record = ReadRecordType();
            if (record == Record::MessageEnd) return root;
            std::int32_t nulls = 0;
            ReadRecord(record, 0, nulls);
        }
    }

    const Object* Find(std::int32_t id) const {
        const auto it = m_objects.find(id);
        return it == m_objects.end() ? nullptr : &it->second;
    }

private:
    // Fixed-size reads come through here, so callers get a value or unwind and need no check of
    // their own.
    template <class T>
    T Get() {
        const std::optional<T> value = m_in.Get<T>();
        if (!value) throw Malformed{"truncated data"};
        return *value;
    }
    std::int32_t Int32() { return Get<std::int32_t>(); }
    std::uint8_t Byte() { return Get<std::uint8_t>(); }
    std::string String() {
        std::optional<std::string> text = m_in.String();
        if (!text) throw Malformed{"bad string length"};
        return std::move(*text);
    }
    // A count of things each at least `size` bytes long, checked against what is left.
    std::size_t Count(std::int64_t count, std::size_t size) {
        // Negative counts go first, as the cast to unsigned would make them huge. With size 4 and
        // 12 bytes left, a count of 3 passes and 4 fails. A size of 0 leaves only the sign check.
        if (count < 0 || static_cast<std::uint64_t>(count) * size > m_in.remaining()) throw Malformed{"bad count"};
        return static_cast<std::size_t>(count);
    }
    Record ReadRecordType() {
        const std::uint8_t code = Byte();
        // The record codes run from 0 to 17 without a gap, so one upper bound is enough before the
        // cast.
        if (code > static_cast<std::uint8_t>(Record::ArraySingleString)) throw Malformed{"unknown record type"};
        return static_cast<Record>(code);
    }

    // Reads the bare bytes of a primitive and fits them to the types DictionaryValue has: integers
    // narrower than 32 bits widen to 32, UInt32 widens to 64, and UInt64 keeps its bits under a
    // signed type.
    DictionaryValue RawPrimitive(Primitive code) {
        switch (code) {
            case Primitive::Boolean: return Byte() != 0;
            case Primitive::Byte: return static_cast<std::int32_t>(Byte());
            case Primitive::SByte: return static_cast<std::int32_t>(Get<std::int8_t>());
            case Primitive::Int16: return static_cast<std::int32_t>(Get<std::int16_t>());
            case Primitive::UInt16: return static_cast<std::int32_t>(Get<std::uint16_t>());
            case Primitive::Int32: return Get<std::int32_t>();
            case Primitive::UInt32: return static_cast<std::int64_t>(Get<std::uint32_t>());
            case Primitive::Int64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: return Get<std::int64_t>();
            case Primitive::UInt64: return static_cast<std::int64_t>(Get<std::uint64_t>());
            case Primitive::Single: return Get<float>();
            case Primitive::Double: return Get<double>();
            // A decimal is stored as text in this format, so it shares the string path.
            case Primitive::Decimal:
            case Primitive::String: return String();
            default: throw Malformed{"unsupported primitive type"};
        }
    }

    Primitive PrimitiveCode() {
        const std::uint8_t code = Byte();
        // 0, 4 and values above 18 have no enumerator. Char and Null pass here but are refused by
        // RawPrimitive when a value is read.
        if (code < 1 || code > 18 || code == 4) throw Malformed{"bad primitive type"};
        return static_cast<Primitive>(code);
    }

    // Reads what follows a type code. The stream position depends on it: class names and library
    // ids are of no use here but must still be consumed, or the next read would start in the
    // middle of them.
    MemberType ReadMemberType(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: return {type, PrimitiveCode()};
            case BinaryType::SystemClass: String(); return {type};
            case BinaryType::Class: String(), Int32(); return {type};
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: return {type};
        }
        throw Malformed{"bad member type"};
    }

    BinaryType ReadBinaryType() {
        const std::uint8_t code = Byte();
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) throw Malformed{"bad member type"};
        return static_cast<BinaryType>(code);
    }

    // Reads the part of a class record between the object id and the member values.
    ClassMetadata ReadClassInfo(bool withTypes, bool withLibrary) {
        ClassMetadata metadata;
        metadata.name = String();
        // Each name takes at least its length byte, so a count above the bytes left cannot be
        // true.
        const std::size_t count = Count(Int32(), 1);
        for (std::size_t i = 0; i < count; ++i) metadata.members.push_back(String());
        if (withTypes) {
            std::vector<BinaryType> types;
            // All type codes come first and all their extra data after them, hence two loops. For
            // a primitive and a system class member the order is code, code, primitive type, class
            // name.
            for (std::size_t i = 0; i < count; ++i) types.push_back(ReadBinaryType());
            for (const BinaryType type : types) metadata.types.push_back(ReadMemberType(type));
        }
        if (withLibrary) Int32();
        return metadata;
    }

    // Reads one value per member in layout order. Only members typed as Primitive are stored bare;
    // the others, and all members of a layout without types, start with a record code.
    Item ReadClassValues(std::int32_t id, const ClassMetadata& metadata, int depth) {
        Object object;
        object.text = metadata.name;
        for (std::size_t i = 0; i < metadata.members.size(); ++i) {
            const bool primitive = !metadata.types.empty() && metadata.types[i].type == BinaryType::Primitive;
            object.members.emplace_back(metadata.members[i],
                                        primitive ? Item{Item::Kind::Primitive, RawPrimitive(metadata.types[i].primitive)}
                                                  : ReadValue(depth + 1));
        }
        // The object enters the table after its members. A member that refers back to it still
        // works, because references are kept as ids and looked up later.
        return Register(id, std::move(object));
    }

    // An id may be defined only once. A second object under the same id would make references
    // ambiguous, so it is an error rather than a replacement.
    Item Register(std::int32_t id, Object object) {
        if (!m_objects.emplace(id, std::move(object)).second) throw Malformed{"repeated object id"};
        return {Item::Kind::Object, {}, id};
    }

    // One member or element value, a record.
    Item ReadValue(int depth) {
        std::int32_t nulls = 0;
        Item item = ReadRecord(ReadRecordType(), depth, nulls);
        // A single value has room for one null, so a run of two or more cannot be right here.
        if (nulls > 1) throw Malformed{"multiple nulls outside an array"};
        return item;
    }

    // Fills the array to exactly count elements. One record can stand for several nulls, so the
    // loop watches the size reached rather than counting records.
    void ReadElements(Object& array, std::size_t count, const MemberType& type, int depth) {
        while (array.elements.size() < count) {
            if (type.type == BinaryType::Primitive) {
                array.elements.push_back({Item::Kind::Primitive, RawPrimitive(type.primitive)});
                continue;
            }
            std::int32_t nulls = 0;
            Item item = ReadRecord(ReadRecordType(), depth + 1, nulls);
            if (nulls == 0) {
                array.elements.push_back(std::move(item));
                continue;
            }
            // With count 5 and 2 elements read, a run of 3 nulls fits and a run of 4 is refused.
            // The check comes before the resize, so a huge run never causes an allocation.
            if (static_cast<std::size_t>(nulls) > count - array.elements.size()) throw Malformed{"too many nulls"};
            array.elements.resize(array.elements.size() + static_cast<std::size_t>(nulls));
        }
    }

    // Reads the body of a record whose code is already consumed. Objects go into the table and
    // come back as an id; for null records the length of the run is passed out through nulls,
    // which the caller must set to 0 beforehand.
    Item ReadRecord(Record record, int depth, std::int32_t& nulls) {
        if (depth > kMaxDepth) throw Malformed{"nesting too deep"};
        switch (record) {
            case Record::BinaryObjectString: {
                const std::int32_t id = Int32();
                Object text{Object::Kind::String, String()};
                return Register(id, std::move(text));
            }
            case Record::MemberPrimitiveTyped: {
                const Primitive code = PrimitiveCode();
                return {Item::Kind::Primitive, RawPrimitive(code)};
            }
            // The target is not looked up, since it may not have been read yet. ToValue and
            // ReadDictionary find out if it is missing.
            case Record::MemberReference: return {Item::Kind::Object, {}, Int32()};
            case Record::ObjectNull: nulls = 1; return {};
            case Record::ObjectNullMultiple256: nulls = Byte(); return {};
            case Record::ObjectNullMultiple: nulls = static_cast<std::int32_t>(Count(Int32(), 0)); return {};
            // A library record holds no value. It is skipped and the record after it stands in its
            // place; the added depth also bounds a long chain of libraries.
            case Record::BinaryLibrary:
                Int32();
                String();
                return ReadRecord(ReadRecordType(), depth + 1, nulls);
            case Record::ClassWithId: {
                // The first id is this object's own, the second that of an earlier object whose
                // class layout it shares.
                const std::int32_t id = Int32();
                const auto metadata = m_metadata.find(Int32());
                if (metadata == m_metadata.end()) throw Malformed{"unknown class metadata"};
                // Map nodes stay put while nested records add metadata.
                return ReadClassValues(id, metadata->second, depth);
            }
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: {
                const std::int32_t id = Int32();
                const bool withTypes = record == Record::SystemClassWithMembersAndTypes ||
                                       record == Record::ClassWithMembersAndTypes;
                const bool withLibrary = record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes;
                // The layout is stored before the values are read, so that a nested ClassWithId
                // can already name it.
                const auto [stored, added] = m_metadata.emplace(id, ReadClassInfo(withTypes, withLibrary));
                if (!added) throw Malformed{"repeated object id"};
                return ReadClassValues(id, stored->second, depth);
            }
            case Record::BinaryArray: return ReadBinaryArray(depth);
            case Record::ArraySinglePrimitive: return ReadPrimitiveArray();
            case Record::ArraySingleObject:
            case Record::ArraySingleString: {
                const std::int32_t id = Int32();
                const std::size_t count = Count(Int32(), 1);
                Object array{Object::Kind::Array};
                // The Object type sends ReadElements down its record path, which fits strings as
                // well as objects.
                ReadElements(array, count, {BinaryType::Object}, depth);
                return Register(id, std::move(array));
            }
            case Record::SerializedStreamHeader:
            case Record::MessageEnd: break;
        }
        throw Malformed{"unexpected record"};
    }

    Item ReadBinaryArray(int depth) {
        const std::int32_t id = Int32();
        const std::uint8_t shape = Byte();
        if (shape > 5) throw Malformed{"bad array shape"};
        // Each dimension has a 4-byte length in the stream, which limits the rank.
        const std::size_t rank = Count(Int32(), 4);
        if (rank == 0) throw Malformed{"bad array rank"};
        std::int64_t total = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            // Dimensions are flattened: lengths 2 and 3 give 6 elements. Checking after each
            // factor stops the product before it can grow out of range.
            total *= static_cast<std::int64_t>(Count(Int32(), 0));
            if (total > static_cast<std::int64_t>(m_in.remaining())) throw Malformed{"bad array length"};
        }
        // Only shapes 3 to 5 carry lower bounds, one per dimension. They are read to keep the
        // position right and then dropped.
        if (shape >= 3) {
            for (std::size_t i = 0; i < rank; ++i) Int32();  // lower bounds
        }
        const MemberType type = ReadMemberType(ReadBinaryType());
        Object array{Object::Kind::Array};
        ReadElements(array, Count(total, 1), type, depth);
        return Register(id, std::move(array));
    }

    Item ReadPrimitiveArray() {
        const std::int32_t id = Int32();
        const std::int32_t length = Int32();
        const Primitive code = PrimitiveCode();
        // Bytes are copied as a block into their own kind, the only array form that ToValue
        // accepts as a value.
        if (code == Primitive::Byte) {
            const std::size_t count = Count(length, 1);
            const auto bytes = m_in.Bytes(count);
            if (!bytes) throw Malformed{"truncated data"};
            Object array{Object::Kind::Bytes};
            array.bytes.assign(bytes->begin(), bytes->end());
            return Register(id, std::move(array));
        }
        Object array{Object::Kind::Array};
        const std::size_t count = Count(length, 1);
        while (array.elements.size() < count) array.elements.push_back({Item::Kind::Primitive, RawPrimitive(code)});
        return Register(id, std::move(array));
    }

    ByteReader m_in;
    std::map<std::int32_t, Object> m_objects;
    std::map<std::int32_t, ClassMetadata> m_metadata;
};

// Null for an item that is no object as well as for an id that is not in the table; ToValue checks
// the kind first to tell them apart.
const Object* Resolve(const Reader& reader, const Item& item) {
    return item.kind == Item::Kind::Object ? reader.Find(item.id) : nullptr;
}

const Item* Member(const Object& object, std::string_view name) {
    for (const auto& [member, item] : object.members) {
        if (member == name) return &item;
    }
    return nullptr;
}

// Converts an item to a stored value once the whole message is read. Text and bytes are copied, so
// the result does not depend on the Reader.
DictionaryValue ToValue(const Reader& reader, const Item& item) {
    if (item.kind == Item::Kind::Null) return std::monostate{};
    if (item.kind == Item::Kind::Primitive) return item.primitive;
    const Object* object = Resolve(reader, item);
    if (!object) throw Malformed{"dangling reference"};
    switch (object->kind) {
        case Object::Kind::String: return object->text;
        case Object::Kind::Bytes: return object->bytes;
        case Object::Kind::Class:
            // A boxed enumeration: its one member holds the number.
            if (object->members.size() == 1 && object->members[0].first == "value__" &&
                object->members[0].second.kind == Item::Kind::Primitive) {
                return object->members[0].second.primitive;
            }
            break;
        case Object::Kind::Array: break;
    }
    throw Malformed{"unsupported value type"};
}

// Collects the pairs in stream order into a new list. Nothing is merged, so a repeated key gives
// two entries.
ObjectDictionary ReadDictionary(const Reader& reader, const Object& root) {
    ObjectDictionary dictionary;
    const Item* pairs = Member(root, "KeyValuePairs");
    if (!pairs || pairs->kind == Item::Kind::Null) {
        // Only a dictionary never filled, whose table size is 0, has no pair array.
        const Item* hashSize = Member(root, "HashSize");
        // The comparison covers type and value: a 32-bit 0 passes, a 64-bit 0 does not.
        if (!hashSize || hashSize->kind != Item::Kind::Primitive || hashSize->primitive != DictionaryValue{std::int32_t{0}}) {
            throw Malformed{"missing pair array"};
        }
        return dictionary;
    }
    const Object* array = Resolve(reader, *pairs);
    if (!array || array->kind != Object::Kind::Array) throw Malformed{"bad pair array"};
    for (const Item& element : array->elements) {
        const Object* pair = Resolve(reader, element);
        const Item* key = pair ? Member(*pair, "key") : nullptr;
        const Item* value = pair ? Member(*pair, "value") : nullptr;
        const Object* keyText = key ? Resolve(reader, *key) : nullptr;
        // A key must be a string object. A null value is fine, as its member exists, but a pair
        // without a value member is not.
        if (!value || !keyText || keyText->kind != Object::Kind::String) throw Malformed{"bad pair"};
        dictionary.emplace_back(keyText->text, ToValue(reader, *value));
    }
    return dictionary;
}

}  // namespace

bool nrbf::IsDictionary(const std::string& className) {
    return className.starts_with("System.Collections.Generic.Dictionary`2[[");
}

// The comma after each type name ends the match before the assembly part, so any assembly version
// fits. A dictionary from System.String to System.Int32 fails the second test.
bool nrbf::IsTextToObjectDictionary(const std::string& className) {
    return className.starts_with("System.Collections.Generic.Dictionary`2[[System.String,") &&
           className.find("],[System.Object,") != std::string::npos;
}

std::optional<std::string> DictionaryBinary::Deserialize(ObjectDictionary* dictionary, std::span<const std::uint8_t> data) {
    try {
        Reader reader(data);
        const std::int32_t rootId = reader.Message();
        const Object* root = reader.Find(rootId);
        if (!root) return "missing root object";
        if (root->kind != Object::Kind::Class || !nrbf::IsDictionary(root->text)) return "root is not a dictionary";
        // ReadDictionary returns a finished list before the assignment, so a failure halfway
        // through leaves the caller's entries as they were.
        if (!dictionary || !nrbf::IsTextToObjectDictionary(root->text)) return std::nullopt;
        *dictionary = ReadDictionary(reader, *root);
        return std::nullopt;
    } catch (const Malformed& error) {
        return error.reason;
    }
}
