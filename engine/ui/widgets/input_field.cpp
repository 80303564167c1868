#include "engine/ui/widgets/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += IsContinuationByte(byte) ? 0 : 1;
    return count;
}

// The first `limit` UTF-8 characters of the text.
std::string_view FirstCharacters(std::string_view text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        if (count++ == limit) return text.substr(0, i);
    }
    return text;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::m_text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::OnEnable() { ShowText(); }

void InputField::SetText(std::string_view text) { Store(text, true); }

void InputField::SetTextWithoutNotify(std::string_view text) { Store(text, false); }

void InputField::Store(std::string_view text, bool notify) {
    const std::string_view kept = characterLimit > 0 ? FirstCharacters(text, static_cast<std::size_t>(characterLimit)) : text;
    if (kept == m_text) return;
    m_text = kept;
    ShowText();
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::ShowText() {
    Graphic* shown = textComponent.Get();
    if (auto* label = dynamic_cast<Text*>(shown)) label->text = m_text;
    if (auto* label = dynamic_cast<MeshText*>(shown)) label->text = m_text;
}

void InputField::ActivateInputField() {
    if (isActiveAndEnabled() && IsInteractable()) m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && !m_focused) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData& /*eventData*/) {
    if (!m_focused) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!m_focused) return;
    std::string edited = m_text;
    bool ended = false;
    bool accepting = true;  // whether the character being typed fits the limit
    for (const char typed : Input::Current().inputString()) {
        if (IsContinuationByte(typed)) {
            if (accepting) edited += typed;
        } else if (typed == '\b') {
            RemoveLastCharacter(edited);
        } else if (typed == '\n' || typed == '\r') {
            ended = true;
            break;
        } else {
            accepting = characterLimit <= 0 || CharacterCount(edited) < static_cast<std::size_t>(characterLimit);
            if (accepting) edited += typed;
        }
    }
    SetText(edited);
    if (ended) DeactivateInputField();
    eventData.Use();
}

}  // namespace engine::ui
