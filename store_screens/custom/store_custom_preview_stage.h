#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/service_registry.h"
#include "foundation/keys/character_type.h"

class ZorvikCharacter;

namespace engine {
class GameObject;
class Material;
class World;
}  // namespace engine

namespace ZK::UI {

class UIObjectRotator;

// How a page makes the preview runner.
struct PreviewRunnerSetup {
    // The runner template of a character; empty: the scene registry's template.
    std::function<const ZorvikCharacter*(CharacterType)> templateOf;
    // The page's own touches on the new runner, made before the previous runner goes.
    std::function<void(ZorvikCharacter&)> extras;
    // The previous runner goes at once instead of at the end of the frame.
    bool destroyPreviousAtOnce = false;
};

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
                              engine::Ref<engine::GameObject>& pivotCharacter, UIObjectRotator* rotator,
                              const PreviewRunnerSetup& setup = {});
    // A new preview runner of the character on the pivot (motor object off, body kinematic, on
    // "UI3D", the character's type), after the scene's blob shadow went at once; then the page's
    // extras, and the previous runner goes (at the end of the frame unless the setup says at
    // once). The rotator, when given, takes the new runner. Null (logged) without a template.
    static ZorvikCharacter* InstantiatePlayer(engine::World& world, engine::GameObject& pivot, CharacterType type,
                                              UIObjectRotator* rotator, const PreviewRunnerSetup& setup = {});
    // The rotator, when given, takes the preview runner, when there is one.
    static void AimRotator(engine::World& world, UIObjectRotator* rotator);
    // The scene's blob shadow follows the hips of the runner, when both are there.
    static void ShadowFollowsHips(engine::World& world, const ZorvikCharacter& runner);
    // The renderer of the runner's own blob shadow draws with the material.
    static void SetShadowMaterial(const ZorvikCharacter& runner, engine::Material* material);
    // Destroys the rig (with the runner on it), when there is one.
    static void DestroyRig(engine::World& world);
};

}  // namespace ZK::UI

template <>
struct engine::ServiceDefault<ZK::UI::StoreCustomPreviewStage> {
    using type = ZK::UI::StoreCustomPreviewStage;
};
