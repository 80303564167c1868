#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/serialization/dictionary_binary.h"

// Cloud-save blobs come from other devices: any bytes must read or be refused, never crash,
// and what reads must write and read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ObjectDictionary dictionary;
    if (DictionaryBinary::Deserialize(&dictionary, std::span(data, size))) return 0;
    ObjectDictionary again;
    if (DictionaryBinary::Deserialize(&again, DictionaryBinary::Serialize(dictionary)) || again != dictionary) {
        __builtin_trap();
    }
    return 0;
}
