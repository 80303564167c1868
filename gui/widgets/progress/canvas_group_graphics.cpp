/*
 * Writes the colour to the graphics only when it differs from the one last passed on.
 */
#include "gui/widgets/progress/canvas_group_graphics.h"

#include "engine/core/color_codec.h"

void CanvasGroupGraphics::Describe(engine::TypeBuilder<CanvasGroupGraphics>& type) {
    type.Field("m_graphics", &CanvasGroupGraphics::m_graphics).Field("m_color", &CanvasGroupGraphics::m_color);
}

void CanvasGroupGraphics::UpdateGrapichColor(const engine::Color& color) const {
    for (const auto& graphic : m_graphics) {
        if (graphic) graphic->color = color;
    }
}

void CanvasGroupGraphics::LateUpdate() {
    // The flag forces the first pass: an initial white equals m_appliedColor and would otherwise
    // not reach the graphics.
    if (m_applied && m_color == m_appliedColor) return;
    UpdateGrapichColor(m_color);
    m_appliedColor = m_color;
    m_applied = true;
}
