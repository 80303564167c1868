#include "engine/ui/widgets/dropdown.h"

#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/mesh_text.h"

namespace engine::ui {

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::m_value)
        .Field("captionText", &Dropdown::captionText)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    m_value = Clamp(m_value);
    RefreshCaption();
}

int Dropdown::Clamp(const int value) const {
    if (options.empty() || value < 0) return 0;
    const int last = static_cast<int>(options.size()) - 1;
    return value > last ? last : value;
}

void Dropdown::SetValue(const int value) {
    const int clamped = Clamp(value);
    const bool changed = clamped != m_value;
    SetValueWithoutNotify(clamped);
    if (changed) onValueChanged.Invoke(m_value);
}

void Dropdown::SetValueWithoutNotify(const int value) {
    m_value = Clamp(value);
    RefreshCaption();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Step();
}

void Dropdown::OnSubmit(BaseEventData& /*eventData*/) { Step(); }

void Dropdown::Step() {
    if (!isActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    SetValue((m_value + 1) % static_cast<int>(options.size()));
}

void Dropdown::RefreshCaption() const {
    MeshText* const caption = captionText.Get();
    if (caption && m_value < static_cast<int>(options.size())) caption->text = options[static_cast<std::size_t>(m_value)];
}

}  // namespace engine::ui
