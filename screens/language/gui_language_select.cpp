/*
 * Builds the language list from a template button and applies a tapped language at once. Start
 * notes the language in use, clones one button per supported language, marks the current one and
 * starts the scroll. The close button and the back key put the noted language back, accept leaves
 * the new one, and these paths end in Close. The supported languages, the buttons and the
 * content's children are matched by position, so their order must stay the same.
 */
#include "screens/language/gui_language_select.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/format_text.h"
#include "engine/core/time.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"
#include "gui/screens/gui_manager.h"
#include "screens/common/screen_calls.h"
#include "screens/language/language_name_ids.h"
#include "screens/language/language_select_texts.h"

namespace ZK::UI {

namespace T = LanguageSelectTexts;
using Language::LanguageSettings;
using Language::SystemLanguage;

void GUILanguageSelect::Describe(engine::TypeBuilder<GUILanguageSelect>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_BaseButton", &GUILanguageSelect::m_BaseButton)
        .Field("m_Content", &GUILanguageSelect::m_Content)
        .Method("CloseButtonOnClick", &GUILanguageSelect::CloseButtonOnClick)
        .Method("AcceptNewLanguage", &GUILanguageSelect::AcceptNewLanguage)
        .Method("OnCancel", &GUILanguageSelect::OnCancel);
}

// The start lies at the end of the range away from the target, so the list visibly travels. With
// 17 languages, index 8 starts at 0 and index 9 at 1. For index 8, a y of -680 in a height of 1360
// ends at 1 - 680 / 1360 = 0.5.
GUILanguageSelect::ScrollRange GUILanguageSelect::ScrollRangeFor(const int index, const int count, const float y,
                                                                 const float height) {
    if (index < 0) return {};
    float end = 0.0f;
    // Tested before the last-two rule, so in a list of three the middle button ends at 1, not 0.
    if (index < 2) {
        end = 1.0f;
    } else if (index >= count - 2) {
        end = 0.0f;
    } else {
        end = height != 0.0f ? 1.0f - std::abs(y) / height : 0.0f;
    }
    return {index <= count / 2 ? 0.0f : 1.0f, end};
}

void GUILanguageSelect::Start() {
    ::UI::GUIBase::Start();
    // Kept unchanged while the popup is open, as CloseButtonOnClick restores this language.
    m_LastLanguageSelected = LanguageSettings::currentLanguage();
    m_LanguageSupported = LanguageSettings::GetLanguagesSupported();
    engine::GameObject* const base = m_BaseButton.Get();
    engine::ui::RectTransform* const content = m_Content.Get();
    if (base && content) {
        const engine::Ref<GUILanguageSelect> self(this);
        for (const SystemLanguage language : m_LanguageSupported) {
            engine::GameObject* const copy = InstantiateOwn(*base, content->transform());
            // The template's name is the format pattern, and the language's name fills it in.
            copy->SetName(engine::FormatText(base->name(), {Language::LanguageName(language)}));
            if (StringTMSettings* const label = copy->GetComponentInChildren<StringTMSettings>(true)) {
                label->SetIdString(LanguageNameIds::GetLanguageNameId(language), language);
            }
            if (engine::ui::Button* const button = copy->GetComponent<engine::ui::Button>()) {
                // The listener holds a reference instead of the bare pointer, so a tap does
                // nothing once the screen is gone.
                button->onClick.AddListener([self, language] {
                    if (GUILanguageSelect* const screen = self.Get()) screen->LanguageSelected(language);
                });
            }
            m_Buttons.emplace_back(copy);
        }
        base->SetActive(false);
    }
    RefreshMarks();
    // Without this extra the callback is empty, and Close skips it.
    m_CloseCallback = GetObjectExtra<::UI::Action>(std::string(T::kCloseCallbackKey), nullptr);
    StartCoroutine(ScrollToCurrent());
}

void GUILanguageSelect::LanguageSelected(const SystemLanguage language) {
    // Set first, because RefreshMarks reads the current language back from the settings.
    LanguageSettings::SetLanguage(language);
    RefreshMarks();
}

void GUILanguageSelect::RefreshMarks() const {
    const engine::ui::RectTransform* const content = m_Content.Get();
    if (!content) return;
    const SystemLanguage current = LanguageSettings::currentLanguage();
    const auto& children = content->transform().children();
    // Child 0 is taken to be the template, so language i sits at child i + 1. The second bound
    // ends the loop early when there are fewer children than languages.
    for (std::size_t i = 0; i < m_LanguageSupported.size() && i + 1 < children.size(); ++i) {
        engine::Transform* const child = children[i + 1];
        const bool selected = m_LanguageSupported[i] == current;
        if (engine::Transform* const mark = child->Find(T::kSelectedMark)) mark->gameObject().SetActive(selected);
        if (auto* const rect = child->gameObject().GetComponent<engine::ui::RectTransform>()) {
            rect->SetSizeWithCurrentAnchors(engine::ui::RectAxis::Vertical, selected ? kSelectedHeight : kUnselectedHeight);
        }
    }
}

engine::Routine GUILanguageSelect::ScrollToCurrent() {
    // Gives the layout a frame to place the new buttons before their position and the content's
    // height are read.
    co_await engine::WaitForNextFrame();
    const auto found = std::find(m_LanguageSupported.begin(), m_LanguageSupported.end(), LanguageSettings::currentLanguage());
    const int index = found == m_LanguageSupported.end() ? -1 : static_cast<int>(found - m_LanguageSupported.begin());
    float y = 0.0f;
    float height = 0.0f;
    if (index >= 0 && static_cast<std::size_t>(index) < m_Buttons.size()) {
        if (const engine::GameObject* const button = m_Buttons[static_cast<std::size_t>(index)].Get()) {
            y = button->transform().localPosition().y;
            const engine::Transform* const parent = button->transform().parent();
            const auto* const rect = parent ? parent->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
            if (rect) height = rect->rect().height;
        }
    }
    const ScrollRange range = ScrollRangeFor(index, static_cast<int>(m_LanguageSupported.size()), y, height);
    const engine::ui::RectTransform* const content = m_Content.Get();
    engine::ui::ScrollRect* const scroll = content ? content->gameObject().GetComponentInParent<engine::ui::ScrollRect>() : nullptr;
    if (!scroll) co_return;
    // Tested after each wait in the loop, since the scroll view can be destroyed while the routine
    // is suspended.
    const engine::Ref<engine::ui::ScrollRect> view(scroll);
    float elapsed = 0.0f;
    view->SetVerticalNormalizedPosition(range.start);
    // The last step usually overshoots the second; the clamp below counts 1.02 s as 1, so the view
    // does not run past its end.
    while (elapsed / kScrollSeconds <= 1.0f) {
        co_await engine::WaitForNextFrame();
        if (!view) co_return;
        elapsed += engine::Time::deltaTime();
        view->SetVerticalNormalizedPosition(range.start +
                                            std::clamp(elapsed / kScrollSeconds, 0.0f, 1.0f) * (range.end - range.start));
    }
    view->SetVerticalNormalizedPosition(range.end);
}

void GUILanguageSelect::OnCancel() {
    ::UI::GUIBase::OnCancel();
    CloseButtonOnClick();
}

void GUILanguageSelect::CloseButtonOnClick() {
    ScreenCalls::PlayButtonSound();
    // Restored before Close, so the close callback already sees the old language, and skipped when
    // nothing changed.
    if (LanguageSettings::currentLanguage() != m_LastLanguageSelected) LanguageSettings::SetLanguage(m_LastLanguageSelected);
    Close();
}

void GUILanguageSelect::AcceptNewLanguage() {
    ScreenCalls::PlayButtonSound();
    Close();
}

void GUILanguageSelect::Close() {
    if (m_CloseCallback) m_CloseCallback();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

}  // namespace ZK::UI
