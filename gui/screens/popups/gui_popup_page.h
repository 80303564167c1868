#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "gui/language/format_value.h"
#include "gui/screens/gui_base.h"

class StringTMSettings;

namespace ZK::UI {

// What the generic popup pages share: filling their labels from the extras and answering once.
class GUIPopupPage : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIPopupPage, "ZK.UI.GUIPopupPage")
public:
    static void Describe(engine::TypeBuilder<GUIPopupPage>& type);

    // A page shown again after an answer that did not close it (its object was deactivated
    // before the close went through) answers again: the flag is cleared and its input restored.
    void OnEnable() override;

    // True from an answer that closes the popup until the page is gone or shown again.
    bool answered() const { return m_answered; }

protected:
    // The text stored under the key, or null when there is none.
    const std::string* StringExtra(const std::string& key) const;
    // The format values stored under the key, or null.
    const std::vector<Language::FormatValue>* ValuesExtra(const std::string& key) const;
    bool HasExtra(const std::string& key) const;

    // The title label shows the "titleId" text, else the literal under `literalKey`.
    void ShowTitle(StringTMSettings* label, const std::string& literalKey) const;
    // The label shows the "descriptionId" text (formatted with "params" when `withParams`),
    // else the literal "description".
    void ShowDescription(StringTMSettings* label, bool withParams) const;
    static void ShowStringId(StringTMSettings* label, const std::string& id,
                             const std::vector<Language::FormatValue>* values);
    static void ShowLiteral(StringTMSettings* label, const std::string& text);

    // The button sound, then `answer`. When `close` is set the answer is taken once: the page's
    // input goes off first, and the close of the top screen is retried each frame until the
    // manager accepts it, so a refused close cannot leave an open page that answers again.
    void Answer(const ::UI::Action& answer, bool close);

private:
    engine::Routine CloseWhenAccepted();
    // The stacked screen holding this page is the top screen.
    bool IsOnTop() const;

    bool m_answered = false;
};

}  // namespace ZK::UI
