#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "foundation/serialization/dictionary_binary.h"

namespace {

// Reals compare by their bits: a NaN read back is the same NaN.
bool SameValue(const DictionaryValue& left, const DictionaryValue& right) {
    if (left.index() != right.index()) return false;
    if (const auto* const real = std::get_if<float>(&left)) {
        return std::bit_cast<std::uint32_t>(*real) == std::bit_cast<std::uint32_t>(std::get<float>(right));
    }
    if (const auto* const real = std::get_if<double>(&left)) {
        return std::bit_cast<std::uint64_t>(*real) == std::bit_cast<std::uint64_t>(std::get<double>(right));
    }
    return left == right;
}

bool SameDictionary(const ObjectDictionary& left, const ObjectDictionary& right) {
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i].first != right[i].first || !SameValue(left[i].second, right[i].second)) return false;
    }
    return true;
}

}  // namespace

// Cloud-save blobs come from other devices: any bytes must read or be refused, never crash,
// and what reads must write and read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ObjectDictionary dictionary;
    if (DictionaryBinary::Deserialize(&dictionary, std::span(data, size))) return 0;
    ObjectDictionary again;
    if (DictionaryBinary::Deserialize(&again, DictionaryBinary::Serialize(dictionary)) ||
        !SameDictionary(again, dictionary)) {
        __builtin_trap();
    }
    return 0;
}
