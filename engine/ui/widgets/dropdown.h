#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/event_list.h"
#include "engine/ui/widgets/selectable.h"

namespace engine::ui {

class MeshText;

// A choice among named options, shown in its caption text. A click or submit steps to the next
// option (after the last, the first); onValueChanged gets every new index.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT(Dropdown)
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    void OnEnable() override;

    int value() const { return m_value; }
    // Clamped to the options (0 without any); raises onValueChanged when the index changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    std::vector<std::string> options;
    Ref<MeshText> captionText;
    EventList<int> onValueChanged;

private:
    int Clamp(int value) const;
    void Step();
    void RefreshCaption() const;

    int m_value = 0;
};

}  // namespace engine::ui
