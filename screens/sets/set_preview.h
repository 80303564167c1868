#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/keys/character_type.h"

class ZorvikCharacter;

namespace ZK::UI {

// The 3D preview of the set pages: a camera rig far from the play area and a posed runner
// under its "Pivot" child on the layer "UI3D".
namespace SetPreview {

// The rig instantiated at (-200, 1100, 0) with no rotation; null without a template.
engine::GameObject* InstantiateCameraRig(engine::World& world, const engine::GameObject* rigTemplate);
// The rig's "Pivot" child; null (logged) when it has none.
engine::GameObject* PivotOf(engine::GameObject* rig);
// The runner template of the character (the scene's template registry) instantiated under the
// pivot with a reset placement, its runner component and motor disabled, its body kinematic and put with
// its active descendants on "UI3D"; not yet built. Null (logged) without a template.
ZorvikCharacter* InstantiateRunner(engine::World& world, engine::Transform& pivot, CharacterType character);
// The same from that runner template.
ZorvikCharacter* InstantiateRunner(engine::World& world, engine::Transform& pivot, const ZorvikCharacter& source);
// Keeps a posed runner where it stands: its runner component and motor disabled, its body
// kinematic, so neither the run's events nor gravity move it.
void HoldStill(ZorvikCharacter& runner);
// Held still and put with its active descendants on "UI3D", the layer the preview cameras see.
void MakePreview(ZorvikCharacter& runner);
// Builds the runner wearing `customization` without saving it, plays the presentation state and
// takes away its blob shadow.
void PresentInLook(ZorvikCharacter& runner, std::string_view customization);
// Plays the presentation state on the runner's rig.
void PlayPresentation(const ZorvikCharacter& runner);
// Destroys the preview runner's blob shadow at once, when it has one.
void DestroyBlobShadow(const ZorvikCharacter& runner);

}  // namespace SetPreview

}  // namespace ZK::UI
