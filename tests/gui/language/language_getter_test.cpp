/*
 * Runs three language components in a stepped world and checks what they write to text elements.
 * The fixture's Start writes the configuration and the saved choice before it starts the
 * LanguageSettings facade. The tests then build objects and call world.Step(), after which the
 * text, font and sizes are compared. The last test goes on to switch the language through a method
 * found in the type registry.
 */
#include "gui/language/components/language_getter.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/core/type_registry.h"
#include "gui/language/components/gui_language_update.h"
#include "gui/language/components/test_change_language.h"
#include "gui/register_types.h"
#include "localised_label_fixture.h"

namespace {

using Language::LanguageSettings;
using Language::SystemLanguage;

class SevenLanguageComponents : public test::LocalisedLabelFixture {
protected:
    // The configuration and the saved choice must both be in place before InitLanguage, because
    // the facade resolves its language when it starts and a later start does not replace it.
    void Start(const char* language) {
        WriteConfiguration("English;Spanish;German;Japanese", "English");
        prefs.SetString("currentLanguage", language);
        InitLanguage();
    }
    // Builds a text element with recognisable starting values, so a field that the component
    // leaves alone can be told from one it sets.
    LanguageGetter& Getter() {
        engine::GameObject* object = world.CreateGameObject("Getter");
        auto* text = object->AddComponent<engine::ui::MeshText>();
        text->text = "untouched";
        text->font = "Before";
        text->fontSizeMin = 5.0f;
        text->fontSizeMax = 50.0f;
        auto* getter = object->AddComponent<LanguageGetter>();
        getter->allSettings.Id = "title";
        // The Spanish language appears twice to show that the first record wins. A size of 0 keeps
        // the element's own value: Spanish leaves the minimum at 5 and sets the maximum to 40,
        // while English sets 9 and leaves 50.
        getter->allSettings.LanguagesSettings = {{SystemLanguage::Spanish, "Fonts/Spanish", 0, 40},
                                                 {SystemLanguage::English, "", 9, 0},
                                                 {SystemLanguage::Spanish, "Fonts/Second", 1, 1}};
        return *getter;
    }
};

TEST_F(SevenLanguageComponents, LanguageGetterSetsTheFirstRecordOfTheLanguageAndTheText) {
    Start("Spanish");
    LanguageGetter& getter = Getter();
    // The list already holds seven languages before the first step, although the configuration
    // names four.
    EXPECT_EQ(getter.allowed_languages.size(), 7u);
    world.Step();
    const auto& text = *getter.GetComponent<engine::ui::MeshText>();
    EXPECT_EQ(text.text, "Título");
    EXPECT_EQ(text.font, "Fonts/Spanish");
    EXPECT_EQ(text.fontSizeMin, 5.0f);
    EXPECT_EQ(text.fontSizeMax, 40.0f);
    EXPECT_EQ(getter.languageSetting.Font, "Fonts/Spanish");
}

TEST_F(SevenLanguageComponents, LanguageGetterSetsAnEmptyFontToo) {
    Start("English");
    LanguageGetter& getter = Getter();
    world.Step();
    const auto& text = *getter.GetComponent<engine::ui::MeshText>();
    EXPECT_EQ(text.text, "Title");
    EXPECT_EQ(text.font, "");
    EXPECT_EQ(text.fontSizeMin, 9.0f);
    EXPECT_EQ(text.fontSizeMax, 50.0f);
}

// Japanese is configured but has no record in the getter, so even the text stays as it was.
TEST_F(SevenLanguageComponents, LanguageGetterLeavesOtherLanguagesAlone) {
    Start("Japanese");
    LanguageGetter& getter = Getter();
    world.Step();
    const auto& text = *getter.GetComponent<engine::ui::MeshText>();
    EXPECT_EQ(text.text, "untouched");
    EXPECT_EQ(text.font, "Before");
}

TEST_F(SevenLanguageComponents, GuiLanguageUpdateAppliesTheLanguageToItsLabelsForSevenLanguages) {
    for (const char* language : {"Spanish", "Japanese"}) {
        SCOPED_TRACE(language);
        // The facade outlives one pass of the loop. Without the shutdown, the second Start would
        // keep Spanish instead of taking Japanese.
        LanguageSettings::Shutdown();
        Start(language);
        StringTMSettings& label = Label(nullptr, std::string("Label") + language,
                                        {Style(SystemLanguage::Spanish, "Spanish", 30.0f)});
        label.SetIdString("title");
        auto* update = world.CreateGameObject("Update")->AddComponent<GuiLanguageUpdate>();
        update->m_Text = {&label};
        world.Step();
        const bool spanish = std::string_view(language) == "Spanish";
        // The label has a style for Spanish alone, so the Japanese pass ends with an empty font.
        EXPECT_EQ(Element(label).font, spanish ? "Spanish" : "");
        EXPECT_EQ(update->allowedLanguages.size(), 7u);
    }
}

TEST_F(SevenLanguageComponents, TestChangeLanguageFillsItsLabelsAndSwitchesFromButtons) {
    Start("English");
    // Registers the types ahead of the TypeRegistry lookup further down.
    RegisterGuiTypes();
    engine::GameObject* root = Root("Canvas");
    StringTMSettings& score = Label(root, "Score");
    engine::GameObject* literalObject = world.CreateGameObject("Literal");
    literalObject->AddComponent<engine::ui::MeshText>();
    auto* literal = literalObject->AddComponent<TMSettings>();
    MakeRoot(root);
    score.SetIdString("score");
    auto* tester = world.CreateGameObject("Tester")->AddComponent<TestChangeLanguage>();
    tester->m_stringLabel = &score;
    tester->m_textLabel = literal;
    world.Step();
    EXPECT_EQ(Element(score).text, "Score: 10");
    EXPECT_EQ(literal->component()->text, "Sample value: 10");

    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Get<TestChangeLanguage>();
    ASSERT_NE(type, nullptr);
    const engine::MethodInfo* spanish = type->FindMethod("ChangeLanguageSpanish", 0);
    ASSERT_NE(spanish, nullptr);
    // Calls the method by its name with no arguments. The label changes at once, without another
    // step, and keeps its value: "Score: 10" becomes "Puntos: 10".
    EXPECT_TRUE(spanish->invoke(*tester, {}));
    EXPECT_EQ(Element(score).text, "Puntos: 10");
    tester->ChangeLanguageEnglish();
    EXPECT_EQ(LanguageSettings::currentLanguage(), SystemLanguage::English);
}

}  // namespace
