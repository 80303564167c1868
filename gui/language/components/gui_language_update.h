#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/language/system_language.h"

class StringTMSettings;

// Applies the current language to a list of labels when it starts, for seven languages only.
class GuiLanguageUpdate : public engine::Component {
    ENGINE_COMPONENT(GuiLanguageUpdate)
public:
    static void Describe(engine::TypeBuilder<GuiLanguageUpdate>& type);

    void Awake() override;
    void Start() override;

    std::vector<engine::Ref<StringTMSettings>> m_Text;
    std::vector<Language::SystemLanguage> allowedLanguages;
};
