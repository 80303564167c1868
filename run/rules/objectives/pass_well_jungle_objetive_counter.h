#pragma once

#include "run/rules/objectives/pass_obstacle_objetive_counter.h"

// Counts the streets inside spawned modules that the runner leaves behind: the watched objects
// are the children of the module's child "Streets".
class PassWellJungleObjetiveCounter : public PassObstacleObjetiveCounter {
    ENGINE_COMPONENT(PassWellJungleObjetiveCounter)
public:
    static void Describe(engine::TypeBuilder<PassWellJungleObjetiveCounter>& type);

protected:
    engine::Transform* WatchedParent(ObstacleModule& module) const override;
};
