#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/events/id.h"
#include "foundation/events/id_table.h"

// Walks a registry: lists its ids or names one by its dotted path.
namespace IDExtensions {

std::vector<ID> GetAllIDs(std::span<const IDField> registry);

// The dotted name ("TovoEvent.GameStateEvents.Lose") of the first field holding the id, in walk
// order; empty when the registry does not hold it.
std::optional<std::string> ToString(ID id, std::span<const IDField> registry);

template <IDRegistry T>
std::vector<ID> GetAllIDs() {
    return GetAllIDs(T::kIDs);
}

template <IDRegistry T>
std::optional<std::string> ToString(ID id) {
    return ToString(id, T::kIDs);
}

}  // namespace IDExtensions
