#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace engine {

// Implemented by components that run around the rendering of the camera on their own object:
// OnPreRender just before it renders, OnPostRender just after. Only enabled components of an
// active object are called.
class CameraRenderHooks {
public:
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

protected:
    ~CameraRenderHooks() = default;
};

// A camera. While enabled it renders once per frame in the world's render phase, with the
// render hooks of its object around it; headless it draws nothing.
class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera" of the current world; null when none.
    static Camera* main();

    void Render();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
