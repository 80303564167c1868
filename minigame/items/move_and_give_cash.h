#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

namespace Zorvik::MiniGame {

// The flying coin a killed character releases: after a delay it flies straight to a point of
// the screen, turning to face the camera by 80 percent of the way, and removes itself on
// arrival. Decoration only: it pays nothing.
class MoveAndGiveCash : public engine::Component {
    ENGINE_COMPONENT_NAMED(MoveAndGiveCash, "Zorvik.MiniGame.MoveAndGiveCash")
public:
    static constexpr float kTurnShare = 1.25f;

    // cashToGive does not enter the flight.
    void VuelaFelizHijoMio(const engine::Vector3& targetPosition, float startTime, float moveTime, int cashToGive);

private:
    engine::Routine Fly(engine::Vector3 targetPosition, float startTime, float moveTime);
};

}  // namespace Zorvik::MiniGame
