/*
 * A flag lets one event of a drag through to the log and blocks the rest until the drag's end
 * clears it.
 */
#include "gui/widgets/panels/move_area.h"

#include <cstdio>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "gui/widgets/widget_texts.h"

void MoveArea::OnDrag(const engine::ui::PointerEventData& args) {
    if (m_moved || !args.dragging) return;
    char movement[32];
    // Four decimals: -12.5 is logged as -12.5000.
    std::snprintf(movement, sizeof movement, "%.4f", static_cast<double>(args.delta.x));
    engine::Log::Info(engine::FormatText(WidgetTexts::kDragLog, {movement}));
    m_moved = true;
}

void MoveArea::OnDragEnded(const engine::ui::PointerEventData& /*args*/) { m_moved = false; }
