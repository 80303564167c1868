#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "screens/scratch/texture_scale.h"

namespace engine::ui {
class RawImage;
}

// A scratch surface: a raw image over a prize whose mask (a copy of the cover resized to the
// surface rectangle) loses alpha under a brush wherever the pointer drags, and which reports
// the fraction of its pixels scraped away. The image shows the mask; the surface's pivot is its
// lower-left corner, so local points are mask pixels.
class UIBrush : public engine::Component, public engine::ui::IDragHandler {
    ENGINE_COMPONENT(UIBrush)
public:
    using TextureScale = ::TextureScale;

    static constexpr float kPaintTimeout = 0.4f;
    static void Describe(engine::TypeBuilder<UIBrush>& type);

    void Start() override;
    void Update() override;
    void OnDrag(engine::ui::PointerEventData& evenData) override;

    engine::ui::RectTransform* rectTranformMask() const { return m_rectTransform.Get(); }
    engine::Camera* camera() const { return m_camera.Get(); }
    // True while the pointer scrapes: set by a stroke that scraped, cleared 0.4 s after it.
    bool isPaint() const { return m_isPaint; }

    // Scraped pixels over all mask pixels (0 before the set-up).
    float GetScrapingPercentage() const;
    // A fresh mask and a counter of 0; the pixel count and the brush stay.
    void Reset();
    void CheckFinishedPaint();
    // The point's local coordinates in the surface rectangle, (-100, -100) outside it.
    glm::vec2 GetImagePosition(glm::vec2 pointScreen) const;
    // One stroke centred at a mask point; uploads the mask.
    void TextureBrush(glm::vec2 positionTouch);

    // The mask (null before the set-up or without a cover) and the surface material.
    engine::Texture2D* mask() const { return m_instanceMainTexture.get(); }
    const engine::Material& material() const { return m_material; }
    int scrapingPixel() const { return m_scrapingPixel; }
    int pixelNumber() const { return m_pixelNumber; }

    // Resource paths of the cover and brush PNG files, with their extension.
    std::string m_texturePaint;
    std::string m_textureBrush;
    std::string m_nameCameraRender = "GUI Camera";
    // The name of the surface material, which the image takes.
    std::string m_shaderBrush;
    float m_brushSize = 1.0f;

private:
    // The mask from the cover, its pixels cached and shown; false without a cover.
    bool MakeMask();
    void MakeBrush();

    engine::Material m_material;
    std::unique_ptr<engine::Texture2D> m_instanceBrush;
    std::vector<engine::Color> m_colorsBrushTexture;
    int m_brushHeight = 0;
    int m_brushWidth = 0;
    std::unique_ptr<engine::Texture2D> m_instanceMainTexture;
    std::vector<engine::Color> m_colorsTextureMain;
    int m_mainHeight = 0;
    int m_mainWidth = 0;
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    int m_scrapingPixel = 0;
    int m_pixelNumber = 0;
    float m_lastTimePaint = 0.0f;
    engine::Ref<engine::Camera> m_camera;
    bool m_isPaint = false;
};
