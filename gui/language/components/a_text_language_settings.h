#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gui/language/components/a_components_language_settings.h"
#include "gui/language/composite_format.h"
#include "gui/language/format_value.h"

namespace Language::Components {

// A localised component of a text element T (anything with a `text` string): besides the style
// records it keeps the text to show and the values for its placeholders. Applying a language
// changes only the style; the text and values stay across changes of language.
template <class T, class H>
class ATextLanguageSettings : public AComponentsLanguageSettings<T, H> {
public:
    const std::vector<FormatValue>& values() const { return m_values; }
    const std::string& textCached() const { return m_textcached; }

    void SetText(std::string_view text) {
        m_textcached = text;
        UpdateText();
    }
    void SetText(std::string_view text, std::vector<FormatValue> values) {
        m_values = std::move(values);
        m_textcached = text;
        UpdateText();
    }
    void SetAttribute(std::vector<FormatValue> values) {
        m_values = std::move(values);
        UpdateText();
    }

    // The element shows the cached text, formatted with the values when there are any, with
    // each backslash-n made a line break; an empty cached text empties the element.
    virtual void UpdateText() {
        T* const element = this->Element();
        if (!element) return;
        m_drawn.clear();
        if (m_values.empty()) {
            m_drawn = m_textcached;
        } else {
            AppendComposite(m_drawn, m_textcached, m_values);
        }
        ReplaceEscapedLineBreaks(m_drawn);
        element->text = m_drawn;
    }

protected:
    template <class C>
    static void DescribeText(engine::TypeBuilder<C>& type) {
        AComponentsLanguageSettings<T, H>::DescribeSettings(type);
        type.template Field<std::string>("m_textcached", &C::m_textcached);
    }

    std::vector<FormatValue> m_values;
    std::string m_textcached;

private:
    // Reused between draws.
    std::string m_drawn;
};

}  // namespace Language::Components
