#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/event_list.h"
#include "engine/ui/widgets/selectable.h"

namespace engine::ui {

class Graphic;

// A one-line text entry. Selecting it (a click, or selection by code) starts editing; while
// editing, the characters typed each frame (Input::inputString) are appended up to
// characterLimit characters (0: no limit), backspace removes the last one, and a return or a
// deselection ends the edit with onEndEdit. The text shows in textComponent (a Text or a MeshText).
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public IUpdateSelectedHandler {
    ENGINE_COMPONENT(InputField)
public:
    static void Describe(TypeBuilder<InputField>& type);

    void OnEnable() override;

    const std::string& text() const { return m_text; }
    // Cut to the character limit; onValueChanged when it changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    // Ends the edit: onEndEdit with the text.
    void DeactivateInputField();

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

    int characterLimit = 0;
    Ref<Graphic> textComponent;
    EventList<std::string> onValueChanged;
    EventList<std::string> onEndEdit;

private:
    void Store(std::string_view text, bool notify);
    void ShowText();

    std::string m_text;
    bool m_focused = false;
};

}  // namespace engine::ui
