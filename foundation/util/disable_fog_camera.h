#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/camera.h"

// On a camera's object: switches the global fog off while that camera renders and restores it
// afterwards, so other cameras keep the fog.
class DisableFogCamera : public engine::Component, public engine::CameraRenderHooks {
    ENGINE_COMPONENT(DisableFogCamera)
public:
    void OnPreRender() override;
    void OnPostRender() override;

private:
    bool m_revertFogState = false;
};
