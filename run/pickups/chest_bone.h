#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

class ZorvikCharacter;

// Where the coin effects and the boots magnet of a runner go: its rig's humanoid chest bone
// (the runner itself when the rig has none).
engine::Transform& ChestBone(ZorvikCharacter& runner);

// A live copy of `source` on the runner's chest bone, with an identity local pose.
engine::GameObject* InstantiateOnChest(ZorvikCharacter& runner, const engine::GameObject& source);
