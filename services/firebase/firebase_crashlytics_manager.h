#pragma once

#include "engine/core/component.h"

// Where crash reporting would be set up; it does nothing of its own.
class FirebaseCrashlyticsManager : public engine::Component {
    ENGINE_COMPONENT(FirebaseCrashlyticsManager)
};
