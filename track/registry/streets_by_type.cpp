/*
 * Keeps templates in groups found by linear search over their types. Add relies on Find to decide
 * between joining a group and opening one, so no two groups made by it share a type.
 */
#include "track/registry/streets_by_type.h"

#include <algorithm>

#include "track/street/street_controller.h"

void StreetsByType::Add(StreetController& street) {
    if (Group* group = Find(street.enviromentType())) {
        group->streets.emplace_back(&street);
        return;
    }
    // The group stores its own copy of the type as its key.
    m_groups.push_back({street.enviromentType(), {engine::Ref<StreetController>(&street)}});
}

void StreetsByType::AddAll(const std::vector<engine::Ref<StreetController>>& streets) {
    for (const engine::Ref<StreetController>& street : streets) {
        if (StreetController* live = street.Get()) Add(*live);
    }
}

StreetController* StreetsByType::FindLastWithId(const std::string_view streetId) const {
    StreetController* found = nullptr;
    for (const Group& group : m_groups) {
        for (const engine::Ref<StreetController>& street : group.streets) {
            // The scan goes on after a match, because a later one must replace it.
            if (StreetController* live = street.Get(); live && live->streetId() == streetId) found = live;
        }
    }
    return found;
}

StreetsByType::Group* StreetsByType::Find(const EnviromentType& type) {
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), [&type](const Group& group) { return group.type == type; });
    // The pointer refers into the vector: adding or removing a group can invalidate it.
    return found != m_groups.end() ? &*found : nullptr;
}

void StreetsByType::RemoveEmpty() {
    std::erase_if(m_groups, [](const Group& group) { return group.streets.empty(); });
}
