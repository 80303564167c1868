#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A value of a text-to-object dictionary as the cloud save stores it: none, a truth value,
// 32- or 64-bit integers, 32- or 64-bit reals, a text or a byte array. The alternative kept is
// the exact type that was stored.
using DictionaryValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, std::vector<std::uint8_t>>;

// Entries in enumeration order.
using ObjectDictionary = std::vector<std::pair<std::string, DictionaryValue>>;
