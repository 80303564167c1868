#pragma once

#include "engine/core/service_registry.h"
#include "engine/math/vector.h"
#include "minigame/state/game_state.h"
#include "services/util/callback_event.h"

namespace Zorvik::MiniGame {

// The input layouts' events and the d-pad's direction switches, kept per world so that every
// layout of a scene (and the scene loaded after it) meets the same ones.
struct InputEventsRecord {
    CallbackEvent<Direction> dpadButtonDown;
    CallbackEvent<Direction> directionButtonDown;
    CallbackEvent<Direction> tapButtonDown;
    CallbackEvent<Direction> swipe;
    CallbackEvent<engine::Vector3> touch;
    CallbackEvent<engine::Vector3> inGameTouch;
    bool rightEnabled = true;
    bool leftEnabled = true;
    bool upEnabled = true;
    bool downEnabled = true;

    // The record of the current world.
    static InputEventsRecord& Current();
};

}  // namespace Zorvik::MiniGame

template <>
struct engine::ServiceDefault<Zorvik::MiniGame::InputEventsRecord> {
    using type = Zorvik::MiniGame::InputEventsRecord;
};
