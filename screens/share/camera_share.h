#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/texture_2d.h"

// The camera of a share picture's rig: renders the rig into a texture of the screen's size that
// the share page shows, and on request reads that picture back once into a texture. Sits on the
// camera's object, whose render hooks serve the read-back.
class CameraShare : public engine::Component, public engine::CameraRenderHooks {
    ENGINE_COMPONENT(CameraShare)
public:
    using RenderCallback = std::function<void(engine::RenderTexture*)>;
    using PictureCallback = std::function<void(engine::Texture2D*)>;

    static constexpr int kDepthBits = 16;

    static void Describe(engine::TypeBuilder<CameraShare>& type);

    engine::Camera* CameraRender() const { return m_camera.Get(); }
    engine::RenderTexture* Render() const { return m_render.get(); }
    // The last picture read back; kept until the next one or the rig goes.
    engine::Texture2D* picture() const { return m_picture.get(); }
    // A read-back is pending.
    bool capture() const { return m_capture; }

    // A render texture of the screen's size with a 16-bit depth buffer and 8-bit ARGB colour
    // becomes the camera's target and goes to `callback` at once.
    void CameraRenderTexture(const RenderCallback& callback);
    // Requests one read-back: `callback` gets the picture after the camera's next frame. Asking
    // again before it arrives only replaces the callback.
    void GetpixelsScreen(PictureCallback callback);

    void OnPostRender() override;

private:
    void Deliver(std::unique_ptr<engine::Texture2D> picture);

    bool m_capture = false;
    engine::Ref<engine::Camera> m_camera;
    std::unique_ptr<engine::RenderTexture> m_render;
    PictureCallback m_callback;
    // The read-back has been asked of the renderer and not answered yet.
    bool m_reading = false;
    std::unique_ptr<engine::Texture2D> m_picture;
};
