#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

#include "foundation/events/id.h"

// One id field of a registry class: the class's dotted full name, the field's name and its value.
struct IDField {
    std::string_view owner;
    std::string_view name;
    ID id;
};

// A field as written in a registry table: name and value.
struct IDFieldEntry {
    std::string_view name;
    ID id;
};

// The fields of one registry class, in declaration order.
template <std::size_t N>
constexpr std::array<IDField, N> IDTable(std::string_view owner, const IDFieldEntry (&fields)[N]) {
    std::array<IDField, N> table{};
    for (std::size_t i = 0; i < N; ++i) table[i] = {owner, fields[i].name, fields[i].id};
    return table;
}

// A registry class writes each of its fields once, in a list macro: LIST(X) calls X(name, value)
// per field, in declaration order. ID_CONSTANTS declares the fields as constants, ID_ROWS makes
// their table, so a constant and its name cannot drift apart.
#define ID_CONSTANT(name, value) static constexpr ID name = value;
#define ID_ROW(name, value) IDFieldEntry{#name, name},
#define ID_CONSTANTS(LIST) LIST(ID_CONSTANT)
#define ID_ROWS(owner, LIST) IDTable(owner, {LIST(ID_ROW)})
// A class without nested classes: its constants, and `kIDs` is the table of them.
#define ID_GROUP(owner, LIST) ID_CONSTANTS(LIST) static constexpr auto kIDs = ID_ROWS(owner, LIST);

// A class without fields of its own (a group that has no members).
constexpr std::array<IDField, 0> EmptyIDTable() { return {}; }

// Joins tables in walk order: a class's own fields first, then each nested class's table.
template <std::size_t... Ns>
constexpr std::array<IDField, (Ns + ... + 0)> ConcatIDTables(const std::array<IDField, Ns>&... tables) {
    std::array<IDField, (Ns + ... + 0)> joined{};
    auto out = joined.begin();
    ((out = std::copy(tables.begin(), tables.end(), out)), ...);
    return joined;
}

// A registry class lists every id it holds, nested classes included, in `kIDs`.
template <class T>
concept IDRegistry = requires {
    { T::kIDs.size() } -> std::convertible_to<std::size_t>;
    { T::kIDs[0].id } -> std::convertible_to<ID>;
};
