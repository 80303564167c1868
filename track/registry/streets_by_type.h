#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "track/environment/enviroment_type.h"

class StreetController;

// Street templates grouped by environment type. Types compare by equality (equal masks and
// lanes share one group, keyed by the type of its first template); groups keep the order in
// which their types first came, and each group the order of its templates.
class StreetsByType {
public:
    struct Group {
        EnviromentType type;
        std::vector<engine::Ref<StreetController>> streets;
    };

    // Appends the template to the group of its type, a new group when the type is new.
    void Add(StreetController& street);
    // Every live template of the list, in its order.
    void AddAll(const std::vector<engine::Ref<StreetController>>& streets);
    // The group of an equal type, or none.
    Group* Find(const EnviromentType& type);
    // The last template, over the groups in order, whose id matches; none when no id does.
    StreetController* FindLastWithId(std::string_view streetId) const;
    // Drops the groups whose list is empty.
    void RemoveEmpty();
    void Clear() { m_groups.clear(); }

    bool empty() const { return m_groups.empty(); }
    std::vector<Group>& groups() { return m_groups; }
    const std::vector<Group>& groups() const { return m_groups; }

private:
    std::vector<Group> m_groups;
};
