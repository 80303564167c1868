#pragma once

#include <functional>
#include <memory>

#include "engine/rendering/texture_2d.h"

namespace engine {

class Camera;

// Reads the camera's pixel rectangle of its target texture into a new texture at (0, 0),
// applies it and hands it to `done`, once. The window answers after it has drawn the camera's
// next frame; headless, where nothing is drawn, the picture is the camera's clear colour and
// comes at once. A camera without a target texture reads nothing (false).
bool ReadCameraPixels(const Camera& camera, std::function<void(std::unique_ptr<Texture2D>)> done);

}  // namespace engine
