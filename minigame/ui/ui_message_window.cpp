/*
 * Fills and closes the message window. Show sets the label's string id, the callback and whether
 * touches are taken, but does not activate the object itself; Close hides the object and then
 * continues with the callback.
 */
#include "minigame/ui/ui_message_window.h"

#include <utility>
#include <vector>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/ui/image.h"
#include "gui/language/components/string_tm_settings.h"
#include "minigame/minigame_texts.h"

void UIMessageWindow::Describe(engine::TypeBuilder<UIMessageWindow>& type) {
    type.Field("m_touchArea", &UIMessageWindow::m_touchArea)
        .Field("m_text", &UIMessageWindow::m_text)
        .Method("Close", &UIMessageWindow::Close);
}

std::string UIMessageWindow::StringIdOf(const std::string_view text) {
    return engine::FormatText(MiniGameTexts::kTutorialMessageId, {text});
}

void UIMessageWindow::SetParts(engine::ui::Image* const touchArea, StringTMSettings* const text) {
    m_touchArea = touchArea;
    m_text = text;
}

void UIMessageWindow::Show(const std::string& text, Action callback, float /*offset*/, const bool enableCollider,
                           const std::optional<std::string>& param) {
    if (StringTMSettings* const label = m_text.Get()) {
        // Without param the list stays empty and the id is set with no values.
        std::vector<Language::FormatValue> values;
        if (param) values.emplace_back(*param);
        label->SetIdString(StringIdOf(text), std::move(values));
    }
    // Replaces the earlier callback even when the new one is empty, so an old continuation cannot
    // follow a new message.
    m_callback = std::move(callback);
    if (m_touchArea) m_touchArea->raycastTarget = enableCollider;
}

void UIMessageWindow::Close() {
    // Hidden before the callback runs, so a callback that activates the window again is not undone
    // here.
    gameObject().SetActive(false);
    // A copy: the callback may show the next message.
    const Action callback = m_callback;
    if (callback) callback();
}
