/*
 * Keeps a scratch mask in two forms: a pixel array in memory that strokes edit, and a texture that
 * receives the array after each stroke. Start finds the camera and rectangle, builds the mask,
 * then the brush. A drag goes from OnDrag through GetImagePosition to TextureBrush, where
 * BrushStroke clears alpha and returns the newly scraped pixels. That count feeds both the scraped
 * fraction and the painting flag, which Update lets expire.
 */
#include "screens/scratch/ui_brush.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform_utility.h"
#include "screens/scratch/brush_stroke.h"
#include "screens/scratch/scratch_texts.h"

namespace T = ScratchTexts;

namespace {

// OnDrag strokes at this point as well: a 64-pixel brush centred there covers columns -132 to -69,
// off the mask.
constexpr glm::vec2 kOutside{-100.0f, -100.0f};
constexpr float kCutoff = 0.5f;

// Resizing changes a texture in place, so the work is done on a copy and the loaded resource stays
// as it was. The copy isn't uploaded here.
std::unique_ptr<engine::Texture2D> CopyOf(const engine::Texture2D& source) {
    auto copy = std::make_unique<engine::Texture2D>(source.width(), source.height());
    copy->SetPixels(source.GetPixels());
    return copy;
}

}  // namespace

void UIBrush::Describe(engine::TypeBuilder<UIBrush>& type) {
    type.Field("m_nameCameraRender", &UIBrush::m_nameCameraRender)
        .Field("m_texturePaint", &UIBrush::m_texturePaint)
        .Field("m_shaderBrush", &UIBrush::m_shaderBrush)
        .Field("m_textureBrush", &UIBrush::m_textureBrush)
        .Field("m_brushSize", &UIBrush::m_brushSize)
        .Method("Reset", &UIBrush::Reset)
        .Method("CheckFinishedPaint", &UIBrush::CheckFinishedPaint);
}

void UIBrush::Start() {
    if (const engine::GameObject* const cameraObject = gameObject().world().Find(m_nameCameraRender)) {
        m_camera = cameraObject->GetComponent<engine::Camera>();
    }
    // Has to come before MakeMask, which takes the mask size from this rectangle.
    m_rectTransform = GetComponent<engine::ui::RectTransform>();
    // Without a mask the brush isn't made either and the pixel count stays 0, so drags are ignored
    // and the scraped fraction is 0.
    if (!MakeMask()) return;
    m_material.SetTexture(T::kMainTexProperty, m_texturePaint);
    m_material.SetFloat(T::kCutoffProperty, kCutoff);
    if (auto* const image = GetComponent<engine::ui::RawImage>()) image->material = m_shaderBrush;
    m_pixelNumber = m_mainWidth * m_mainHeight;
    MakeBrush();
}

bool UIBrush::MakeMask() {
    engine::Resources& resources = gameObject().world().resources();
    const engine::Texture2D* const cover = m_texturePaint.empty() ? nullptr : resources.Load<engine::Texture2D>(m_texturePaint);
    const engine::ui::RectTransform* const rect = m_rectTransform.Get();
    if (!cover || !rect) {
        engine::Log::Warning(std::string(T::kNoCover) + gameObject().name());
        return false;
    }
    m_instanceMainTexture = CopyOf(*cover);
    TextureScale::Bilinear(*m_instanceMainTexture, static_cast<int>(rect->rect().width),
                           static_cast<int>(rect->rect().height));
    const auto pixels = m_instanceMainTexture->GetPixels();
    m_colorsTextureMain.assign(pixels.begin(), pixels.end());
    // Read back from the texture because the resize truncates the rectangle's size and raises
    // anything below 1 to 1: a width of 300.7 becomes 300.
    m_mainWidth = m_instanceMainTexture->width();
    m_mainHeight = m_instanceMainTexture->height();
    m_material.SetTexture(T::kMaskProperty, m_instanceMainTexture->key());
    // The image is handed a texture owned by this component, so each new mask has to be assigned
    // again.
    if (auto* const image = GetComponent<engine::ui::RawImage>()) image->texture2D = m_instanceMainTexture.get();
    return true;
}

void UIBrush::MakeBrush() {
    engine::Resources& resources = gameObject().world().resources();
    const engine::Texture2D* const brush = m_textureBrush.empty() ? nullptr : resources.Load<engine::Texture2D>(m_textureBrush);
    if (!brush) {
        engine::Log::Warning(std::string(T::kNoBrush) + gameObject().name());
        return;
    }
    m_instanceBrush = CopyOf(*brush);
    // Size 1 must skip the resize: bilinear sampling blends pixels even at an unchanged size. A
    // brush 4 pixels wide would get ratio 0.75, and its pixel 1 would sample at 0.75.
    if (m_brushSize != 1.0f) {
        TextureScale::Bilinear(*m_instanceBrush, static_cast<int>(m_brushSize * static_cast<float>(brush->width())),
                               static_cast<int>(m_brushSize * static_cast<float>(brush->height())));
    }
    const auto pixels = m_instanceBrush->GetPixels();
    m_colorsBrushTexture.assign(pixels.begin(), pixels.end());
    m_brushWidth = m_instanceBrush->width();
    m_brushHeight = m_instanceBrush->height();
}

void UIBrush::Update() { CheckFinishedPaint(); }

void UIBrush::CheckFinishedPaint() {
    // Real time since startup is compared with the last stroke that scraped something.
    if (engine::Time::realtimeSinceStartup() - m_lastTimePaint > kPaintTimeout) m_isPaint = false;
}

void UIBrush::OnDrag(engine::ui::PointerEventData& evenData) {
    if (!m_instanceBrush || !m_instanceMainTexture) return;
    TextureBrush(GetImagePosition(evenData.position));
}

glm::vec2 UIBrush::GetImagePosition(const glm::vec2 pointScreen) const {
    const engine::ui::RectTransform* const rect = m_rectTransform.Get();
    glm::vec2 local{0.0f};
    if (!rect || !engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, pointScreen) ||
        !engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, pointScreen, local)) {
        return kOutside;
    }
    return local;
}

void UIBrush::TextureBrush(const glm::vec2 positionTouch) {
    if (!m_instanceMainTexture) return;
    const int before = m_scrapingPixel;
    // Halves in integer division, the sums truncated toward zero.
    const int c0 = static_cast<int>(positionTouch.x - static_cast<float>(m_brushWidth / 2));
    // For y = 10.5 and a brush 5 high, 10.5 - 2 = 8.5 gives row 8; y = 1.5 gives -0.5 and thus row
    // 0.
    const int r0 = static_cast<int>(positionTouch.y - static_cast<float>(m_brushHeight / 2));
    m_scrapingPixel += BrushStroke(m_colorsTextureMain, m_mainWidth, m_mainHeight, m_colorsBrushTexture, m_brushWidth,
                                   m_brushHeight, c0, r0);
    // A stroke that clears no new pixel, such as one over a bare area, drops the flag at once
    // without waiting for the timeout.
    m_isPaint = m_scrapingPixel != before;
    if (m_isPaint) m_lastTimePaint = engine::Time::realtimeSinceStartup();
    m_instanceMainTexture->SetPixels(m_colorsTextureMain);
    m_instanceMainTexture->Apply();
}

float UIBrush::GetScrapingPercentage() const {
    if (m_pixelNumber == 0) return 0.0f;
    // A fraction, not a percentage: 250 of 1000 pixels give 0.25. Cover pixels that start at alpha
    // 0 are part of the total but are never counted as scraped.
    return static_cast<float>(m_scrapingPixel) / static_cast<float>(m_pixelNumber);
}

void UIBrush::Reset() {
    m_scrapingPixel = 0;
    MakeMask();
}
