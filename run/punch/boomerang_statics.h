#pragma once

#include "engine/core/service_registry.h"

// What the power-punch handler sets and every projectile of its world reads when it starts:
// its lifetime and how many obstacles it may smash.
struct BoomerangStatics {
    float time = 0.0f;
    int obstacles = 0;
};

template <>
struct engine::ServiceDefault<BoomerangStatics> {
    using type = BoomerangStatics;
};
