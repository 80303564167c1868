#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"

// Lets one colour drive a group of graphics: whatever sets `color` (an animation, a script)
// colours every graphic of the group by the end of the frame.
class CanvasGroupGraphics : public engine::Component {
    ENGINE_COMPONENT(CanvasGroupGraphics)
public:
    static void Describe(engine::TypeBuilder<CanvasGroupGraphics>& type);

    const engine::Color& color() const { return m_color; }
    void SetColor(const engine::Color& color) { m_color = color; }

    void UpdateGrapichColor(const engine::Color& color) const;

    // Passes a changed colour on to the group.
    void LateUpdate() override;

private:
    std::vector<engine::Ref<engine::ui::Graphic>> m_graphics;
    engine::Color m_color = engine::Color::white();
    engine::Color m_appliedColor = engine::Color::white();
    bool m_applied = false;
};
