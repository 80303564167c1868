#include <gtest/gtest.h>

#include "engine/resources/resources.h"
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

class LocalisedTemplateTest : public test::LocalisedLabelFixture {
protected:
    LocalisedTemplateTest() {
        engine::ui::RegisterUiTypes();
        RegisterGuiTypes();
        data.Write("Prefabs/Screen.json", kScreen);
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
    label->SetAttribute({3});
    const engine::ui::MeshText& text = Element(*label);
    EXPECT_EQ(text.text, "Puntos: 3");
    EXPECT_EQ(text.font, "Fonts/Spanish");
    EXPECT_EQ(text.margin, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(text.colorGradient.topLeft, (engine::Color{1, 0, 0, 1}));

    Language::LanguageSettings::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(text.text, "Score: 3");
    EXPECT_EQ(text.font, "Fonts/Default");
    EXPECT_EQ(text.fontSize, 20.0f);
}

}  // namespace
