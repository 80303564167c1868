#pragma once

#include <cstdint>
#include <span>

#include "foundation/serialization/dictionary_value.h"

// The cloud save's dictionary, read from the file-backed store as it is now: "store" (the
// inventory snapshot), "characterSelected" and "boardSelected", then every key of the
// CloudSaveTable the store holds, each with its listed kind. "PlayCount" and the tutorial phase
// carry the player configuration's values.
namespace CloudSaveDictionary {

ObjectDictionary Build(std::span<const std::uint8_t> storeSnapshot, int characterSelected, int boardSelected);

}  // namespace CloudSaveDictionary
