#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/language/format_value.h"
#include "gui/language/language_settings.h"

namespace Language::Components {

// A localised text label whose text is a string id of the tables: every draw reads the id's
// text in the current language. Without an id it keeps the text typed on its element.
template <class Base>
class AStringIdLabel : public Base {
public:
    const std::string& stringId() const { return m_stringId; }

    // The values stay.
    void SetIdString(std::string_view idString) {
        m_stringId = idString;
        this->m_textcached = LanguageSettings::GetString(m_stringId);
        this->UpdateText();
    }
    void SetIdString(std::string_view idString, std::vector<FormatValue> values) {
        m_stringId = idString;
        this->m_textcached = LanguageSettings::GetString(m_stringId);
        this->m_values = std::move(values);
        this->UpdateText();
    }

    void UpdateText() override {
        if (!ConsumeIgnoreUpdateText() && !m_stringId.empty()) this->m_textcached = LanguageSettings::GetString(m_stringId);
        Base::UpdateText();
    }

    // The language's style, then the text drawn again.
    void SetObject(SystemLanguage language) override {
        Base::SetObject(language);
        if (ConsumeIgnoreSetObject()) return;
        if (m_stringId.empty()) {
            const auto* const element = this->component();
            if (element && !element->text.empty()) this->m_textcached = element->text;
        }
        UpdateText();
    }

protected:
    template <class C>
    static void DescribeStringId(engine::TypeBuilder<C>& type, std::string fieldName) {
        Base::DescribeText(type);
        type.template Field<std::string>(std::move(fieldName), &C::m_stringId);
    }

    // One-shot exceptions to the two rules above; none by default.
    virtual bool ConsumeIgnoreUpdateText() { return false; }
    virtual bool ConsumeIgnoreSetObject() { return false; }

    std::string m_stringId;
};

}  // namespace Language::Components
