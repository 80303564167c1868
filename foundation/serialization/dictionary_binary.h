#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/serialization/dictionary_value.h"

// The cloud save's blob: a text-to-object dictionary as one .NET remoting binary message.
namespace DictionaryBinary {

std::vector<std::uint8_t> Serialize(const ObjectDictionary& dictionary);

// Reads the blob's root object. When `dictionary` is not null and the root is a dictionary from
// text to object, replaces *dictionary with it; a dictionary of other types leaves it untouched.
// Malformed data (the blob comes from another device), a root that is no dictionary and a filled
// dictionary without its pairs give an error text and leave *dictionary untouched.
std::optional<std::string> Deserialize(ObjectDictionary* dictionary, std::span<const std::uint8_t> data);

}  // namespace DictionaryBinary
