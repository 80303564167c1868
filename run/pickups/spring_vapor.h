#pragma once

#include "engine/core/component.h"

// Marks the vapour object of a spring; it has no behaviour.
class SpringVapor : public engine::Component {
    ENGINE_COMPONENT(SpringVapor)
};
