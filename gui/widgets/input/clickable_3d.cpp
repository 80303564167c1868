/*
 * Answers a UI click with one fixed log line and ignores the pointer's data.
 */
#include "gui/widgets/input/clickable_3d.h"

#include "engine/core/log.h"
#include "gui/widgets/input/input_texts.h"

void Clickable3D::OnPointerClick(engine::ui::PointerEventData& /*eventData*/) {
    engine::Log::Info(InputTexts::kClickable3DClicked);
}
