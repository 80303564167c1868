/*
 * Draws a camera into a texture of the screen's size and reads single pictures back from it.
 * GetpixelsScreen only stores the callback and sets m_capture. OnPostRender then starts the read,
 * and Deliver keeps the picture and answers the callback.
 */
#include "screens/share/camera_share.h"

#include <utility>

#include "engine/input/screen.h"
#include "engine/rendering/camera_read_back.h"

void CameraShare::Describe(engine::TypeBuilder<CameraShare>& type) { type.Field("m_camera", &CameraShare::m_camera); }

void CameraShare::CameraRenderTexture(const RenderCallback& callback) {
    m_render = std::make_unique<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height(), kDepthBits,
                                                       engine::RenderTextureFormat::ARGB32);
    if (engine::Camera* const camera = m_camera.Get()) camera->targetTexture = m_render.get();
    if (callback) callback(m_render.get());
}

void CameraShare::GetpixelsScreen(PictureCallback callback) {
    m_callback = std::move(callback);
    m_capture = true;
}

void CameraShare::OnPostRender() {
    if (!m_capture || m_reading) return;
    const engine::Camera* const camera = m_camera.Get();
    if (!camera) return;
    m_reading = true;
    const engine::Ref<CameraShare> self(this);
    const bool asked = engine::ReadCameraPixels(*camera, [self](std::unique_ptr<engine::Texture2D> picture) {
        if (CameraShare* const share = self.Get()) share->Deliver(std::move(picture));
    });
    // A refused request clears m_reading but leaves m_capture set, so the next rendered frame asks
    // again.
    if (!asked) m_reading = false;
}

void CameraShare::Deliver(std::unique_ptr<engine::Texture2D> picture) {
    m_reading = false;
    if (engine::Camera* const camera = m_camera.Get()) camera->targetTexture = m_render.get();
    m_picture = std::move(picture);
    // Callback and m_capture are cleared before the call, so the callback can itself request
    // another picture.
    const PictureCallback callback = std::exchange(m_callback, nullptr);
    m_capture = false;
    if (callback) callback(m_picture.get());
}
