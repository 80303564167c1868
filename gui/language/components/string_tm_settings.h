#pragma once

#include <string_view>
#include <utility>

#include "gui/language/components/a_string_id_label.h"
#include "gui/language/components/tm_settings.h"

// The localised label of the game's screens: a text-mesh text showing a string id's text.
class StringTMSettings : public Language::Components::AStringIdLabel<TMSettings> {
    ENGINE_COMPONENT(StringTMSettings)
public:
    static void Describe(engine::TypeBuilder<StringTMSettings>& type) { DescribeStringId(type, "m_StringId"); }

    using AStringIdLabel::SetIdString;
    // Shows the id's text and the style of `language` once, leaving the current language alone;
    // the next language applied by a root shows that language again.
    void SetIdString(std::string_view stringId, Language::SystemLanguage language);

protected:
    bool ConsumeIgnoreUpdateText() override { return std::exchange(m_IgnoreUpdateText, false); }
    bool ConsumeIgnoreSetObject() override { return std::exchange(m_IgnoreSetObject, false); }

private:
    bool m_IgnoreUpdateText = false;
    bool m_IgnoreSetObject = false;
};
