#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/rendering/render_texture.h"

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

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera. While enabled it renders once per frame in the world's render phase, with the
// render hooks of its object around it; headless it draws nothing. The window backend draws
// the cameras by depth, each into its viewport rectangle (0..1 of the screen, or of its target
// texture when it has one; those cameras draw before the screen's).
class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    static void Describe(TypeBuilder<Camera>& type);

    // The first enabled camera tagged "MainCamera" of the current world; null when none.
    static Camera* main();

    void Render();

    void OnEnable() override;
    void OnDisable() override;

    // The view looks down the object's forward (+z) axis; the projection is right-handed GL clip space.
    // A matrix set by SetWorldToCameraMatrix replaces the automatic one until it is reset.
    glm::mat4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const glm::mat4& view);
    void ResetWorldToCameraMatrix() { m_customView = false; }
    bool hasCustomWorldToCameraMatrix() const { return m_customView; }
    // Perspective, or orthographic with orthographicSize as half the view's height.
    glm::mat4 ProjectionMatrix(float aspect) const;
    // Width over height of the camera's viewport on the screen (or its target texture) in
    // pixels; 1 for an empty viewport.
    float viewportAspect() const;
    // The aspect the projection uses: `aspect` when forced, else the viewport's.
    float projectionAspect(float viewport) const { return aspect > 0.0f ? aspect : viewport; }
    // The pixel of the camera's target (the screen, or its texture) a world point lands on,
    // from the lower left; z is the point's distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& position) const;
    // The ray from the near plane through a pixel of the target (from the lower left).
    Ray ScreenPointToRay(glm::vec2 position) const;
    // The world point under a pixel of the target (from the lower left) at distance z in front
    // of the camera; the inverse of WorldToScreenPoint.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& position) const;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int cullingMask = -1;  // bit n draws layer n
    float depth = 0.0f;    // lower depths draw first
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height of the screen
    // Renders into this texture instead of the screen while it lives.
    Ref<RenderTexture> targetTexture;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    // A forced width-to-height ratio (the picture stretches to the viewport); 0 follows the viewport.
    float aspect = 0.0f;

private:
    // The viewport in pixels of the target: x, y, width, height.
    glm::vec4 PixelViewport() const;
    glm::mat4 ViewProjection() const;

    glm::mat4 m_view{1.0f};
    bool m_customView = false;
};

}  // namespace engine
