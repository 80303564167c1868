#pragma once

#include "engine/core/component.h"

// A marker component of screen templates; it has no behaviour, but a template naming it loads.
class GUIAnimationSequence : public engine::Component {
    ENGINE_COMPONENT(GUIAnimationSequence)
};
