#pragma once

#include <memory>

namespace engine {
class GameObject;
class RenderTexture;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace ZK::UI {

// Draws a screen's 3D rig inside its panel: the rig's camera renders into a new texture the size
// of the picture's rectangle, and the picture shows it, so the rig shows above the screens under
// the panel. Null, and nothing changed, when the picture or the rig's camera is missing. The
// caller keeps the texture while the rig lives.
std::unique_ptr<engine::RenderTexture> DrawRigInPicture(const engine::GameObject& rig, engine::ui::RawImage* picture);

}  // namespace ZK::UI
