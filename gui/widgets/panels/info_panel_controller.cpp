/*
 * Fills in the text once at the start, then polls the cancel button on every update and destroys
 * the panel's object when it is pressed. Choosing the text takes up to two scans of the records,
 * the second one for English.
 */
#include "gui/widgets/panels/info_panel_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "gui/language/device_language.h"
#include "gui/widgets/widget_texts.h"

void InfoPanelController::Describe(engine::TypeBuilder<InfoPanelController>& type) {
    type.Field("m_KelvoText", &InfoPanelController::m_KelvoText)
        .Field("m_TextLanguages", &InfoPanelController::m_TextLanguages)
        .Method("Close", &InfoPanelController::Close);
}

void InfoPanelController::Start() {
    const TextLanguage* chosen = Find(Language::DeviceLanguage::Get());
    if (!chosen) chosen = Find(Language::SystemLanguage::English);
    if (!chosen) {
        engine::Log::Warning(WidgetTexts::kNoInfoText);
        return;
    }
    // The text component may be unset or gone; the chosen text is then dropped without a log.
    if (engine::ui::Text* const text = m_KelvoText.Get()) text->text = chosen->text;
}

void InfoPanelController::Update() {
    if (gameObject().world().input().GetButtonDown(WidgetTexts::kCancelButton)) Close();
}

void InfoPanelController::Close() { gameObject().world().Destroy(&gameObject()); }

// The first record of a language wins, so a duplicate is never reached. The result points into the
// vector and is used at once.
const InfoPanelController::TextLanguage* InfoPanelController::Find(const Language::SystemLanguage language) const {
    for (const TextLanguage& record : m_TextLanguages) {
        if (record.systemLanguage == language) return &record;
    }
    return nullptr;
}
