/*
 * Starts a coroutine that moves its own object from its present pose to a target and then destroys
 * it. The start pose and the end rotation are fixed before the delay, so a camera that turns later
 * does not change the flight.
 */
#include "minigame/items/move_and_give_cash.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"

namespace Zorvik::MiniGame {

void MoveAndGiveCash::VuelaFelizHijoMio(const engine::Vector3& targetPosition, const float startTime, const float moveTime,
                                        const int /*cashToGive*/) {
    StartCoroutine(Fly(targetPosition, startTime, moveTime));
}

// Takes the target by value, since the coroutine outlives the caller's reference.
engine::Routine MoveAndGiveCash::Fly(const engine::Vector3 targetPosition, const float startTime, const float moveTime) {
    engine::Transform& place = transform();
    const engine::Vector3 start = place.position();
    const engine::Quaternion startRotation = place.rotation();
    const engine::Camera* const camera = engine::Camera::main();
    const engine::Quaternion endRotation =
        camera ? engine::Quat::LookRotation(camera->transform().up()) : startRotation;
    co_await engine::WaitForSeconds(startTime);
    co_await engine::WaitForNextFrame();
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::deltaTime();
        // A moveTime of zero or less ends the flight on its first step, without a division.
        const float f = moveTime > 0.0f ? engine::Mathf::Clamp01(elapsed / moveTime) : 1.0f;
        // With kTurnShare at 1.25, f = 0.4 gives half the turn and f = 0.8 all of it.
        place.SetPositionAndRotation(start + (targetPosition - start) * f,
                                     engine::Quat::Lerp(startRotation, endRotation, engine::Mathf::Clamp01(kTurnShare * f)));
        if (f >= 1.0f) {
            gameObject().world().Destroy(&gameObject());
            co_return;
        }
        co_await engine::WaitForNextFrame();
    }
}

}  // namespace Zorvik::MiniGame
