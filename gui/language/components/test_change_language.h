#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class StringTMSettings;
class TMSettings;

// A test scene's component: fills two labels with a sample value when it starts and switches
// between Spanish and English from two buttons.
class TestChangeLanguage : public engine::Component {
    ENGINE_COMPONENT(TestChangeLanguage)
public:
    static constexpr int kSampleValue = 10;
    static constexpr const char* kSampleText = "Sample value: {0}";

    static void Describe(engine::TypeBuilder<TestChangeLanguage>& type);

    void Start() override;
    void ChangeLanguageSpanish();
    void ChangeLanguageEnglish();

    // The string-id label given the value, and the label given the literal text.
    engine::Ref<StringTMSettings> m_stringLabel;
    engine::Ref<TMSettings> m_textLabel;
};
