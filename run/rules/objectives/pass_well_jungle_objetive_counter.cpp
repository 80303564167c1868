/*
 * Narrows the base counter to the children of a module's first child with the streets name, by
 * overriding WatchedParent; ordering and counting stay with the base.
 */
#include "run/rules/objectives/pass_well_jungle_objetive_counter.h"

#include "engine/core/transform.h"
#include "run/rules/objectives/objective_texts.h"
#include "track/obstacles/obstacle_module.h"

void PassWellJungleObjetiveCounter::Describe(engine::TypeBuilder<PassWellJungleObjetiveCounter>& type) {
    type.Base<PassObstacleObjetiveCounter>();
    DescribeOperations(type);
}

engine::Transform* PassWellJungleObjetiveCounter::WatchedParent(ObstacleModule& module) const {
    for (engine::Transform* child : module.transform().children()) {
        if (child->gameObject().name() == ObjectiveTexts::kStreetsChild) return child;
    }
    // The base then watches nothing from this module.
    return nullptr;
}
