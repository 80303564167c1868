#pragma once

#include "engine/core/object.h"
#include "engine/core/service_registry.h"
#include "foundation/keys/character_type.h"

class ZorvikCharacter;

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ZK::UI {

class UIObjectRotator;

// The preview shared by the pages of the customisation store, one per world: the camera rig far
// from the play area and the one preview runner standing on the rig's "Pivot". A reference whose
// object is gone reads as empty, so the stage is rebuilt on next use.
struct StoreCustomPreviewStage {
    engine::Ref<engine::GameObject> cameraGoInstance;
    engine::Ref<ZorvikCharacter> zorvikCharacterInstance;

    static StoreCustomPreviewStage& Of(engine::World& world);

    // When the stage is not set up: the rig from the template at (0, 1100, 0), the page's pivot
    // from it, the runner of the inventory's selected character; then the runner back on the
    // pivot at its origin with scale one and the scene's blob shadow following its hips.
    static void InitCharacter(engine::World& world, const engine::GameObject* cameraTemplate,
                              engine::Ref<engine::GameObject>& pivotCharacter, UIObjectRotator* rotator);
    // A new preview runner of the character on the pivot (motor object off, body kinematic, on
    // "UI3D"), after the scene's blob shadow went at once; the previous runner goes at the end of
    // the frame. The rotator, when given, takes the new runner. Null without a template.
    static ZorvikCharacter* InstantiatePlayer(engine::World& world, engine::GameObject& pivot, CharacterType type,
                                              UIObjectRotator* rotator);
    // Destroys the rig (with the runner on it), when there is one.
    static void DestroyRig(engine::World& world);
};

}  // namespace ZK::UI

template <>
struct engine::ServiceDefault<ZK::UI::StoreCustomPreviewStage> {
    using type = ZK::UI::StoreCustomPreviewStage;
};
