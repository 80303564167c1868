#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "gui/language/system_language.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The language popup (46): one button per supported language, each named in its own language.
// A tap switches the game's language at once; accept keeps it, close and the back key restore
// the language of the opening. The list scrolls over a second toward the current language.
class GUILanguageSelect : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUILanguageSelect, "ZK.UI.GUILanguageSelect")
public:
    static constexpr float kSelectedHeight = 90.0f;
    static constexpr float kUnselectedHeight = 80.0f;
    static constexpr float kScrollSeconds = 1.0f;

    // Where the scroll starts and ends for the current language at `index` of `count` buttons;
    // `y` is that button's local vertical position and `height` the content's height. A language
    // that is not in the list (index -1) gives -1 for both.
    struct ScrollRange {
        float start = -1.0f;
        float end = -1.0f;
    };
    static ScrollRange ScrollRangeFor(int index, int count, float y, float height);

    static void Describe(engine::TypeBuilder<GUILanguageSelect>& type);

    void Start() override;
    void OnCancel() override;

    void CloseButtonOnClick();
    void AcceptNewLanguage();
    // Sets the language and refreshes the marks, as a tap on its button does.
    void LanguageSelected(Language::SystemLanguage language);

    const std::vector<engine::Ref<engine::GameObject>>& buttons() const { return m_Buttons; }

private:
    void RefreshMarks() const;
    void Close();
    engine::Routine ScrollToCurrent();

    engine::Ref<engine::GameObject> m_BaseButton;
    engine::Ref<engine::ui::RectTransform> m_Content;
    std::vector<Language::SystemLanguage> m_LanguageSupported;
    ::UI::Action m_CloseCallback;
    Language::SystemLanguage m_LastLanguageSelected = Language::SystemLanguage::English;
    std::vector<engine::Ref<engine::GameObject>> m_Buttons;
};

}  // namespace ZK::UI
