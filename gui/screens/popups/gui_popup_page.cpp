/*
 * Turns a popup's extras into label text and gives its buttons one shared way to answer. Derived
 * pages fill their labels in Start through the Show helpers; a press goes to Answer, which runs
 * the callback and may start the coroutine that closes the page. m_answered ties this together: it
 * drops further presses while a close is pending, and OnEnable clears it.
 */
#include "gui/screens/popups/gui_popup_page.h"

#include "foundation/sound/sound_manager.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/popups/popup_texts.h"

namespace ZK::UI {

void GUIPopupPage::Describe(engine::TypeBuilder<GUIPopupPage>& type) { type.Base<::UI::GUIBase>(); }

const std::string* GUIPopupPage::StringExtra(const std::string& key) const {
    const auto found = datasExtra()->find(key);
    return found == datasExtra()->end() ? nullptr : found->second.As<std::string>();
}

const std::vector<Language::FormatValue>* GUIPopupPage::ValuesExtra(const std::string& key) const {
    const auto found = datasExtra()->find(key);
    return found == datasExtra()->end() ? nullptr : found->second.As<std::vector<Language::FormatValue>>();
}

bool GUIPopupPage::HasExtra(const std::string& key) const { return datasExtra()->contains(key); }

void GUIPopupPage::ShowTitle(StringTMSettings* label, const std::string& literalKey) const {
    if (const std::string* id = StringExtra(PopupTexts::kTitleId)) {
        ShowStringId(label, *id, nullptr);
    } else {
        ShowLiteral(label, GetStringExtra(literalKey, {}));
    }
}

void GUIPopupPage::ShowDescription(StringTMSettings* label, bool withParams) const {
    if (const std::string* id = StringExtra(PopupTexts::kDescriptionId)) {
        ShowStringId(label, *id, withParams ? ValuesExtra(PopupTexts::kParams) : nullptr);
    } else {
        ShowLiteral(label, GetStringExtra(PopupTexts::kDescription, {}));
    }
}

void GUIPopupPage::ShowStringId(StringTMSettings* label, const std::string& id,
                                const std::vector<Language::FormatValue>* values) {
    if (!label) return;
    // An empty list still takes the formatting overload; only null takes the plain one.
    if (values) {
        label->SetIdString(id, *values);
    } else {
        label->SetIdString(id);
    }
}

void GUIPopupPage::ShowLiteral(StringTMSettings* label, const std::string& text) {
    if (label) label->SetText(text);
}

void GUIPopupPage::OnEnable() {
    ::UI::GUIBase::OnEnable();
    // Without a pending answer the input state stays as it is, so a plain re-enable does not
    // switch input on.
    if (!m_answered) return;
    m_answered = false;
    SetInputActive(true);
}

void GUIPopupPage::Answer(const ::UI::Action& answer, bool close) {
    if (m_answered) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonGeneric();
    // Done before the callback runs, so a callback that leads back into Answer meets the early
    // return above.
    if (close) {
        m_answered = true;
        SetInputActive(false);
    }
    if (answer) answer();
    if (close) StartCoroutine(CloseWhenAccepted());
}

engine::Routine GUIPopupPage::CloseWhenAccepted() {
    while (::UI::GUIManager* manager = ::UI::GUIManager::instance()) {
        // An accepted close takes the back lock in its first step.
        if (!manager->lockBack() && IsOnTop()) {
            manager->BackUI(nullptr, false);
            // The lock was free just before BackUI, so finding it held means the close was
            // accepted; if it is still free, the loop tries again next frame.
            if (manager->lockBack()) co_return;
        }
        co_await engine::WaitForNextFrame();
    }
}

bool GUIPopupPage::IsOnTop() const {
    const ::UI::GUIManager* manager = ::UI::GUIManager::instance();
    const ::UI::GUIBase* top = manager ? manager->currentGUI() : nullptr;
    // A page may sit inside a container, and then the top screen is one of its parents, so the
    // walk climbs from the page itself. With no manager `top` is null and nothing matches.
    for (const ::UI::GUIBase* screen = this; screen; screen = screen->guiParent()) {
        if (screen == top) return true;
    }
    return false;
}

}  // namespace ZK::UI
