#pragma once

#include "engine/core/service_registry.h"
#include "screens/ingame/ingame_texts.h"

// Seconds since the mission objective panel was last shown, shared by every mission in-run
// screen of a world; kReminderStopped while it does not run.
struct ObjectiveReminderClock {
    float seconds = IngameTexts::kReminderStopped;
};

namespace engine {
template <>
struct ServiceDefault<ObjectiveReminderClock> {
    using type = ObjectiveReminderClock;
};
}  // namespace engine
