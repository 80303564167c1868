/*
 * Builds whole screens from JSON templates and checks what their labels draw, so records stored as
 * template data are tested through loading, instantiation and language change together. The
 * fixture registers the component types, writes both templates and stores the current language
 * before the language system starts. Each test then instantiates a template, finds its label among
 * the children and reads the mesh text beside it. A static LanguageSettings call has to reach the
 * instantiated label without a further call on it.
 */
#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui_types.h"
#include "gui/register_types.h"
#include "localised_label_fixture.h"

namespace {

using Language::SystemLanguage;

// A screen template as the editor writes it: a root with a label whose records are editor data.
constexpr const char* kScreen = R"({
  "name": "Screen",
  "components": [{"type": "Language.LanguageSettings"}],
  "children": [{
    "name": "Title",
    "components": [
      {"type": "MeshText", "fields": {"text": ""}},
      {"type": "StringTMSettings", "fields": {
        "m_StringId": "score",
        "m_settingDefault": {"font": "Fonts/Default", "fontSize": 20.0, "color": [1, 1, 1, 1]},
        "m_listSettingComponent": [
          {"m_language": 34, "font": "Fonts/Spanish", "fontSize": 28.0, "margin": [1, 2, 3, 4],
           "colorGradient": {"topLeft": [1, 0, 0, 1]}}
        ]}}
    ]
  }]
})";

// A screen whose localised components carry no records at all, as most of the game's layouts
// are written: the look comes from the elements themselves.
constexpr const char* kPlainScreen = R"({
  "name": "Plain",
  "components": [{"type": "Language.LanguageSettings"}],
  "children": [{
    "name": "Title",
    "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [600, 70], "anchoredPosition": [0, 270]}},
      {"type": "MeshText", "fields": {"text": "", "fontSize": 46, "alignment": 4, "color": [1, 0.95, 0.7, 1]}},
      {"type": "StringTMSettings", "fields": {"m_StringId": "title"}},
      {"type": "RectTransformLanguageSettings"}
    ]
  }]
})";

class LocalisedTemplateTest : public test::LocalisedLabelFixture {
protected:
    // Types are registered before a template is loaded, because the JSON names its components by
    // text. The language is stored before InitLanguage so that the first test can expect Spanish
    // without setting it.
    LocalisedTemplateTest() {
        engine::ui::RegisterUiTypes();
        RegisterGuiTypes();
        data.Write("Prefabs/Screen.json", kScreen);
        data.Write("Prefabs/Plain.json", kPlainScreen);
        prefs.SetString("currentLanguage", "Spanish");
        InitLanguage();
    }
};

TEST_F(LocalisedTemplateTest, AnInstantiatedScreenShowsTheCurrentLanguage) {
    const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Screen");
    ASSERT_NE(source, nullptr);
    engine::GameObject* screen = world.Instantiate(*source);
    auto* label = screen->GetComponentInChildren<StringTMSettings>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->stringId(), "score");
    // The template carries the id but no values, so "{0}" in "Puntos: {0}" is filled here with 3.
    label->SetAttribute({3});
    const engine::ui::MeshText& text = Element(*label);
    EXPECT_EQ(text.text, "Puntos: 3");
    // Number 34 is Spanish, so the template's one record applies, with its font, margin and
    // gradient corner in place of the default's.
    EXPECT_EQ(text.font, "Fonts/Spanish");
    EXPECT_EQ(text.margin, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(text.colorGradient.topLeft, (engine::Color{1, 0, 0, 1}));

    Language::LanguageSettings::SetLanguage(SystemLanguage::English);
    // The value 3 is not passed again: the label has kept it. There is no English record, so the
    // style returns to m_settingDefault, size 20.
    EXPECT_EQ(text.text, "Score: 3");
    EXPECT_EQ(text.font, "Fonts/Default");
    EXPECT_EQ(text.fontSize, 20.0f);
}

TEST_F(LocalisedTemplateTest, ComponentsWithoutRecordsShowTheTextInTheElementsOwnLook) {
    const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Plain");
    ASSERT_NE(source, nullptr);
    engine::GameObject* screen = world.Instantiate(*source);
    auto* label = screen->GetComponentInChildren<StringTMSettings>();
    ASSERT_NE(label, nullptr);
    const engine::ui::MeshText& text = Element(*label);
    const auto* rect = label->gameObject().GetComponent<engine::ui::RectTransform>();
    // Spanish is already current in the first pass and English is a real change, so the look must
    // hold in both cases.
    for (const SystemLanguage language : {SystemLanguage::Spanish, SystemLanguage::English}) {
        Language::LanguageSettings::SetLanguage(language);
        SCOPED_TRACE(static_cast<int>(language));
        EXPECT_EQ(text.text, language == SystemLanguage::Spanish ? "Título" : "Title");
        // These are the template's own values, with alignment 4 reading back as MiddleCenter. A
        // component without records must not write a blank default over them.
        EXPECT_EQ(text.fontSize, 46.0f);
        EXPECT_EQ(text.alignment, engine::ui::TextAnchor::MiddleCenter);
        EXPECT_EQ(text.color, (engine::Color{1, 0.95f, 0.7f, 1}));
        EXPECT_EQ(rect->sizeDelta(), glm::vec2(600, 70));
        EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0, 270));
    }
}

}  // namespace
