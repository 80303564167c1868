/*
 * Fetches the shared input record from the current world's services on every call.
 */
#include "minigame/input/input_events.h"

#include "engine/core/world.h"

namespace Zorvik::MiniGame {

InputEventsRecord& InputEventsRecord::Current() { return engine::World::Current().services().Get<InputEventsRecord>(); }

}  // namespace Zorvik::MiniGame
