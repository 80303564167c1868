/*
 * Linear walks over a registry's field table: one copies the ids out in table order, repeats
 * included, the other joins owner and field name with a dot for the first match.
 */
#include "foundation/events/id_extensions.h"

#include <algorithm>

namespace IDExtensions {

std::vector<ID> GetAllIDs(std::span<const IDField> registry) {
    std::vector<ID> ids;
    ids.reserve(registry.size());
    for (const IDField& field : registry) ids.push_back(field.id);
    return ids;
}

std::optional<std::string> ToString(ID id, std::span<const IDField> registry) {
    const auto found = std::ranges::find(registry, id, &IDField::id);
    if (found == registry.end()) return std::nullopt;
    std::string name;
    name.reserve(found->owner.size() + 1 + found->name.size());
    name.append(found->owner).append(".").append(found->name);
    return name;
}

}  // namespace IDExtensions
