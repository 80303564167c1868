/*
 * Integrates a fall frame by frame in Update, while the instant mode finishes within Awake.
 */
#include "minigame/effects/fall_to_ground_level.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Zorvik::MiniGame {

void FallToGroundLevel::SetHeight(const float height) const {
    engine::Vector3 position = transform().position();
    position.y = height;
    transform().SetPosition(position);
}

void FallToGroundLevel::Awake() {
    if (!instantly) return;
    SetHeight(0.0f);
    gameObject().world().Destroy(this);
}

void FallToGroundLevel::Update() {
    const float height = transform().position().y;
    // The landing is noticed one Update after the height reaches 0.
    if (height <= 0.0f || elapsed > timeOut) {
        gameObject().world().Destroy(this);
        return;
    }
    const float step = engine::Time::deltaTime();
    elapsed += step;
    speed += kGravity * step;
    // Speed grows before the move: from rest, a 0.1 second step falls 0.0981. The clamp stops the
    // object from sinking below 0.
    SetHeight(std::clamp(height - speed * step, 0.0f, kMaxHeight));
}

}  // namespace Zorvik::MiniGame
