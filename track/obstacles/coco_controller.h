#pragma once

#include "engine/core/component.h"

// The crocodile-shaped vehicle obstacle. The runner's sounds tell a crash on it by this
// component on the object hit.
class CocoController : public engine::Component {
    ENGINE_COMPONENT(CocoController)
};
