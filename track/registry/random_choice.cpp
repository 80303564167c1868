/*
 * Filters a module list by environment type into the caller's buffer and draws one of the
 * survivors.
 */
#include "track/registry/random_choice.h"

#include "track/obstacles/obstacle_module.h"

ObstacleModule* PickFittingModule(const std::vector<engine::Ref<ObstacleModule>>& modules, const EnviromentType& streetType,
                                  std::vector<ObstacleModule*>& scratch, engine::RandomGenerator& random) {
    scratch.clear();
    for (const engine::Ref<ObstacleModule>& module : modules) {
        // A module listed twice is pushed twice, which doubles its chance.
        if (ObstacleModule* live = module.Get(); live && live->enviromentType().Contains(streetType)) scratch.push_back(live);
    }
    return PickRandom(scratch, random);
}
