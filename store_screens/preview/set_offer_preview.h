#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/render_texture.h"
#include "foundation/keys/character_customization_set.h"

namespace engine::ui {
class RawImage;
}

// The 3D preview of a set offered by a store panel: a rig of its own, far from the others, whose
// runners wear the set and whose camera draws into the panel's picture (the UI covers every
// camera, so a picture is the way to show it).
namespace SetOfferPreview {

struct Preview {
    engine::GameObject* rig = nullptr;
    // Kept by the caller while the picture shows it; null without a picture or a camera.
    std::unique_ptr<engine::RenderTexture> picture;
};

// The rig made from `rigTemplate`, its child "Pivot" turned a half turn about the vertical axis
// (world rotation, to face the camera), its runners held still on "UI3D" wearing `set`, its
// camera drawing into `view` at the picture's size when there is one.
Preview Make(engine::World& world, const engine::GameObject& rigTemplate, CharacterCustomizationSet set,
             engine::ui::RawImage* view);

}  // namespace SetOfferPreview
