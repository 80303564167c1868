#pragma once

#include "engine/core/component.h"

// A marker the editor puts on the scene's sound objects; it has no behaviour.
class SoundList : public engine::Component {
    ENGINE_COMPONENT(SoundList)
};
