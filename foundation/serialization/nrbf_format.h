#pragma once

#include <cstdint>
#include <string>

// Record, type and primitive codes of the .NET remoting binary format, and the type names the
// text-to-object dictionary is written with.
namespace nrbf {

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

inline const std::string kStringType =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string kObjectType =
    "System.Object, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string kDictionaryType =
    "System.Collections.Generic.Dictionary`2[[" + kStringType + "],[" + kObjectType + "]]";
inline const std::string kComparerType = "System.Collections.Generic.GenericEqualityComparer`1[[" + kStringType + "]]";
inline const std::string kPairType =
    "System.Collections.Generic.KeyValuePair`2[[" + kStringType + "],[" + kObjectType + "]]";

// Any generic dictionary, of any key and value types.
bool IsDictionary(const std::string& className);
// Any assembly version: the root is a dictionary from System.String to System.Object.
bool IsTextToObjectDictionary(const std::string& className);

}  // namespace nrbf
