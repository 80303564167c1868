#include "engine/rendering/camera.h"

#include "engine/core/world.h"
#include "engine/rendering/camera_render_system.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    return world ? world->rendering().FirstTagged(kMainCameraTag) : nullptr;
}

namespace {
void RunHooks(const GameObject& object, void (CameraRenderHooks::*hook)()) {
    // Index loop: a hook may add or remove components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        auto* hooks = dynamic_cast<CameraRenderHooks*>(&component);
        if (hooks && component.isActiveAndEnabled()) (hooks->*hook)();
    }
}
}  // namespace

void Camera::Render() {
    RunHooks(gameObject(), &CameraRenderHooks::OnPreRender);
    RunHooks(gameObject(), &CameraRenderHooks::OnPostRender);
}

void Camera::OnEnable() { gameObject().world().rendering().Add(*this); }

void Camera::OnDisable() { gameObject().world().rendering().Remove(*this); }

}  // namespace engine
