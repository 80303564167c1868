/*
 * Start changes only the height, pitch and roll; x, z and the current yaw are read back and kept.
 */
#include "minigame/effects/get_on_floor_level.h"

#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace Zorvik::MiniGame {

void GetOnFloorLevel::Start() {
    engine::Transform& place = transform();
    engine::Vector3 position = place.position();
    position.y = kFloorHeight;
    place.SetPosition(position);
    place.SetEulerAngles({kFlatPitch, place.eulerAngles().y, 0.0f});
}

}  // namespace Zorvik::MiniGame
