#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"

class EnviromentType;
class ObstacleModule;

// A uniformly random member of the candidates (random integer in 0..count-1); none when there
// is none.
template <class T>
T* PickRandom(const std::vector<T*>& candidates, engine::RandomGenerator& random) {
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

// A uniformly random module, in list order, of those whose own type contains `streetType`; none
// when none fits. `scratch` is the caller's buffer, so steady-state picks allocate nothing.
ObstacleModule* PickFittingModule(const std::vector<engine::Ref<ObstacleModule>>& modules, const EnviromentType& streetType,
                                  std::vector<ObstacleModule*>& scratch, engine::RandomGenerator& random);
