#pragma once

#include "gui/language/system_language.h"

namespace Language::Components {

// Base of the style records of a UI element kind T: the language the record is for. Each
// record captures an element's state (Setting), writes itself back (SetObject) and compares
// with another record (Equals); copying a record clones it.
template <class T>
class AComponentLanguageSetting {
public:
    SystemLanguage language() const { return m_language; }
    SystemLanguage GetLanguage() const { return m_language; }
    void SetLanguage(SystemLanguage language) { m_language = language; }

protected:
    SystemLanguage m_language = SystemLanguage::Afrikaans;
};

}  // namespace Language::Components
