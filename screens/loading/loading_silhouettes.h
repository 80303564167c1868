#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/material.h"
#include "foundation/keys/character_type.h"

// The running silhouettes of the loading screen: camera rigs far above the scene, each with a
// posed figure under its "Pivot" child on the layer "UI3D", every renderer drawn with one flat
// material. The rigs survive scene loads; the loading screen destroys them.
namespace LoadingSilhouettes {

// The rig instantiated at `position` and kept across scene loads, its pivot placed at
// `pivotPosition` turned 90 degrees about the vertical axis; null without a template.
engine::GameObject* InstantiateRig(engine::World& world, const engine::GameObject* rigTemplate, const glm::vec3& position,
                                   const glm::vec3& pivotPosition);
// The rig's pivot; null (logged) when it has none.
engine::Transform* PivotOf(engine::GameObject& rig);
// The character's runner from the scene's template registry, running under the pivot; nothing
// (logged) without a registry or a template.
void AddCharacter(engine::World& world, engine::Transform& pivot, CharacterType character, engine::Material* flat);
// The monkey template running under the pivot.
void AddMonkey(engine::World& world, engine::Transform& pivot, const engine::GameObject& monkey, engine::Material* flat);

}  // namespace LoadingSilhouettes
