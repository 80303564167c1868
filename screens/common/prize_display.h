#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/rendering/render_texture.h"
#include "engine/ui/raw_image.h"

// A prize's 3D display object as the prize screens show it.
namespace PrizeDisplay {

// A copy of `obj` under `pivot` at the local position, rotation (Euler degrees) and scale, on
// the layer "UI3D" with its children, every particle system inside switched off (a still
// picture: effects would only flicker).
engine::GameObject& Place(engine::World& world, const engine::GameObject& obj, engine::Transform& pivot,
                          const glm::vec3& localPosition, const glm::vec3& localRotation, const glm::vec3& localScale);

// A prize seen by a camera rig of its own: the rig and, when the prize rotates, the pivot's
// animation.
struct Rig {
    engine::Ref<engine::GameObject> rig;
    engine::Ref<engine::Animation> pivotAnimation;
};

// Makes the rig from `cameraRender` (kept across scene loads) and places `obj` under its child
// "Pivot" (the rig itself when there is none, logged); the first rigid body of the prize becomes
// kinematic.
Rig Instantiate(engine::World& world, const engine::GameObject& cameraRender, const engine::GameObject& obj,
                bool rotate, const glm::vec3& localPosition, const glm::vec3& localRotation, const glm::vec3& localScale);

// Turns the rig's camera onto a new `size` texture (sides below 1 become 1) and shows it on
// `image` when there is one; null, nothing changed, when the rig has no camera. The caller keeps
// the texture while it is shown.
std::unique_ptr<engine::RenderTexture> RenderInto(const engine::GameObject& rig, engine::ui::RawImage* image,
                                                  glm::ivec2 size);
// The same at the size of the image's rectangle, one texture pixel to one unit of the canvas.
std::unique_ptr<engine::RenderTexture> RenderInto(const engine::GameObject& rig, engine::ui::RawImage& image);

}  // namespace PrizeDisplay
