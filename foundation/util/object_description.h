#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

// How log lines describe an object: "<name> (GameObject)", "<name> (Transform)", "null".
namespace ObjectDescription {

std::string Of(const engine::GameObject* object);
std::string Of(const engine::Transform* transform);

}  // namespace ObjectDescription
