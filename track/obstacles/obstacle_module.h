#pragma once

#include "engine/core/component.h"

class StreetController;

// A template holding a group of obstacles designed for one kind of street. A street spawns
// one and hands itself over; how the module places itself on the street is the module's own
// business (Initialize).
class ObstacleModule : public engine::Component {
    ENGINE_COMPONENT(ObstacleModule)
public:
    virtual void Initialize(StreetController& street) = 0;
};
