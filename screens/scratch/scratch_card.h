#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/rendering/material.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/rendering/texture_2d.h"

// A world-space scratch card: while the primary pointer button is held, the point of the scene
// under it gets a black circle in a screen-sized white texture, the material's "_ScratchTex".
class ScratchCard : public engine::Component {
    ENGINE_COMPONENT(ScratchCard)
public:
    static constexpr int kBrushRadius = 25;
    static constexpr int kSquareSide = 51;
    static void Describe(engine::TypeBuilder<ScratchCard>& type);

    void Start() override;
    void Update() override;

    // Every pixel takes the colour; uploads.
    static void PaintIt(engine::Texture2D& canvas, const engine::Color& color);
    // The disc of radius r around (cx, cy), in the colour as 8-bit channels; pixels outside the
    // texture are skipped. Uploads.
    static void CircleBrush(engine::Texture2D& tex, int cx, int cy, int r, const engine::Color& col);
    // The 51 x 51 pixels from the position's pixel up and right; uploads.
    static void SquareBrush(engine::Texture2D& canvas, const glm::vec3& position, const engine::Color& color);

    engine::Texture2D* canvas() const { return m_canvas.get(); }
    const engine::Material& material() const { return m_material; }
    engine::SpriteRenderer* spriteRenderer() const { return m_spriteRenderer.Get(); }

    engine::Color canvasColor = engine::Color::white();
    engine::Color paintColor = engine::Color::black();

private:
    std::unique_ptr<engine::Texture2D> m_canvas;
    engine::Material m_material;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
};
