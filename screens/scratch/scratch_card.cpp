/*
 * Paints on a screen-sized texture that the material shows. Start creates and fills the canvas;
 * while the button is held, Update casts a ray from the pointer into the scene, projects the hit
 * back to screen pixels and has CircleBrush draw there. The drawing helpers are static, work on
 * whichever texture they are given, and upload once after their loops.
 */
#include "screens/scratch/scratch_card.h"

#include <algorithm>
#include <cmath>

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "screens/scratch/scratch_texts.h"

namespace {

// Clamped to 0..1, times 255, rounded half to even.
std::uint8_t ToChannel(const float value) {
    // The clamp keeps the cast within 0..255. With the default rounding mode 0.5 gives 127.5 and
    // becomes 128.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void ScratchCard::Describe(engine::TypeBuilder<ScratchCard>& type) {
    type.Field("canvasColor", &ScratchCard::canvasColor).Field("paintColor", &ScratchCard::paintColor);
}

void ScratchCard::Start() {
    m_canvas = std::make_unique<engine::Texture2D>(engine::Screen::width(), engine::Screen::height());
    PaintIt(*m_canvas, canvasColor);
    m_material.SetTexture(ScratchTexts::kScratchTexProperty, m_canvas->key());
    // Replaces any paint colour set earlier, while canvasColor is used as it was set.
    paintColor = engine::Color::black();
    m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ScratchCard::Update() {
    if (!m_canvas || !engine::Input::Current().GetMouseButton(0)) return;
    const engine::Camera* const camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::Current().mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Current().Raycast(ray.origin, ray.direction, hit)) return;
    // The canvas has the size of the screen, so screen coordinates serve directly as canvas
    // pixels.
    const glm::vec3 screen = camera->WorldToScreenPoint(hit.point);
    CircleBrush(*m_canvas, static_cast<int>(screen.x), static_cast<int>(screen.y), kBrushRadius, paintColor);
    m_material.SetTexture(ScratchTexts::kScratchTexProperty, m_canvas->key());
}

void ScratchCard::PaintIt(engine::Texture2D& canvas, const engine::Color& color) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) canvas.SetPixel(x, y, color);
    }
    canvas.Apply();
}

void ScratchCard::CircleBrush(engine::Texture2D& tex, const int cx, const int cy, const int r, const engine::Color& col) {
    const engine::Color pixel =
        engine::Color::FromColor32({ToChannel(col.r), ToChannel(col.g), ToChannel(col.b), ToChannel(col.a)});
    for (int i = 0; i <= r; ++i) {
        // Half the height of the disc at column offset i, rounded up: for r = 25, i = 7 gives 24
        // and i = 24 gives 7. The four writes below mirror one quarter into the others; on the
        // axes they hit the same pixel twice with the same colour.
        const int reach = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(r * r - i * i))));
        for (int k = 0; k <= reach; ++k) {
            tex.SetPixel(cx + i, cy + k, pixel);
            tex.SetPixel(cx - i, cy + k, pixel);
            tex.SetPixel(cx + i, cy - k, pixel);
            tex.SetPixel(cx - i, cy - k, pixel);
        }
    }
    tex.Apply();
}

void ScratchCard::SquareBrush(engine::Texture2D& canvas, const glm::vec3& position, const engine::Color& color) {
    const int x0 = static_cast<int>(position.x);
    const int y0 = static_cast<int>(position.y);
    for (int y = y0; y < y0 + kSquareSide; ++y) {
        for (int x = x0; x < x0 + kSquareSide; ++x) canvas.SetPixel(x, y, color);
    }
    canvas.Apply();
}
