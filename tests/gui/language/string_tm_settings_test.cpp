/*
 * Checks how localised labels choose their text and style, alone and under a language root. Most
 * tests build labels below an inactive root, let MakeRoot gather them, set an id or text, change
 * the language and read the element. The text comes from the current language's table and the
 * style from the record of that language, or from the default style when there is none. Labels
 * with literal text or no id keep their text and follow the language in style alone.
 */
#include "gui/language/components/string_tm_settings.h"

#include <gtest/gtest.h>

#include "gui/language/components/string_language_settings.h"
#include "gui/language/components/tm_settings.h"
#include "engine/ui/text.h"
#include "localised_label_fixture.h"

namespace {

using Language::LanguageSettings;
using Language::SystemLanguage;

class StringTMSettingsTest : public test::LocalisedLabelFixture {
protected:
    // The saved language has to be in place before InitLanguage, so each test starts in English.
    StringTMSettingsTest() {
        prefs.SetString("currentLanguage", "English");
        InitLanguage();
    }
};

TEST_F(StringTMSettingsTest, AChangeOfLanguageUnderARootRedrawsTextStyleAndKeepsTheValues) {
    engine::GameObject* root = Root("Canvas");
    StringTMSettings& styled = Label(root, "Styled", {Style(SystemLanguage::Spanish, "Spanish", 30.0f)});
    StringTMSettings& plain = Label(root, "Plain");
    // The labels are created first because the root gathers them when it is activated; the later
    // language change reaches them through it.
    MakeRoot(root);
    styled.SetIdString("score", {1234});
    plain.SetIdString("title");
    EXPECT_EQ(Element(styled).text, "Score: 1234");
    EXPECT_EQ(Element(styled).font, "Default");

    LanguageSettings::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Element(styled).text, "Puntos: 1234");
    EXPECT_EQ(Element(styled).font, "Spanish");
    EXPECT_EQ(Element(styled).fontSize, 30.0f);
    // The label holds the values themselves and not the finished text, so 1234 can be put into
    // "Puntos: {0}" after the change.
    EXPECT_EQ(styled.values(), (std::vector<Language::FormatValue>{1234}));
    // No Spanish record: the default style.
    EXPECT_EQ(Element(plain).text, "Título");
    EXPECT_EQ(Element(plain).font, "Default");

    LanguageSettings::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(Element(styled).text, "Score: 1234");
    EXPECT_EQ(Element(styled).font, "Default");
}

TEST_F(StringTMSettingsTest, TheLastRecordOfALanguageCounts) {
    engine::GameObject* root = Root("Canvas");
    StringTMSettings& label = Label(root, "Label",
                                    {Style(SystemLanguage::English, "First", 11.0f), Style(SystemLanguage::Spanish, "Other", 12.0f),
                                     Style(SystemLanguage::English, "Last", 13.0f)});
    MakeRoot(root);
    // Two records are for English, sizes 11 and 13. The later one wins, and the Spanish record
    // between them plays no part.
    EXPECT_EQ(Element(label).font, "Last");
    EXPECT_EQ(Element(label).fontSize, 13.0f);
}

TEST_F(StringTMSettingsTest, DrawsLineBreaksAndLeavesTextsWithoutPlaceholdersAlone) {
    // Without a parent there is no root, yet the label draws as soon as its id is set.
    StringTMSettings& label = Label(nullptr, "Label");
    label.SetIdString("two_lines");
    // The fixture writes a backslash followed by the letter n; the label turns the pair into a
    // real line break.
    EXPECT_EQ(Element(label).text, "One\nTwo");
    // "Title" has no placeholder, so the two values are ignored and nothing is appended.
    label.SetIdString("title", {7, "x"});
    EXPECT_EQ(Element(label).text, "Title");
    label.SetIdString("absent");
    EXPECT_EQ(Element(label).text, "KEY NOT FOUND");
}

TEST_F(StringTMSettingsTest, MissingValuesLeaveThePlaceholderAsWritten) {
    StringTMSettings& label = Label(nullptr, "Label");
    label.SetText("{0} and {1}", {"one"});
    // One value fills {0}; {1} has none and stays visible, with a log line as the hint.
    EXPECT_EQ(Element(label).text, "one and {1}");
    EXPECT_TRUE(log.Contains("has placeholders that 1 value(s) cannot fill"));
}

TEST_F(StringTMSettingsTest, ShowsAnotherLanguageOnceWithoutChangingTheCurrentOne) {
    engine::GameObject* root = Root("Canvas");
    StringTMSettings& label = Label(root, "Label",
                                    {Style(SystemLanguage::German, "German", 25.0f), Style(SystemLanguage::Spanish, "Spanish", 30.0f)});
    MakeRoot(root);
    // The language argument applies to this one draw: text and font are German while the current
    // language stays English.
    label.SetIdString("title", SystemLanguage::German);
    EXPECT_EQ(Element(label).text, "Titel");
    EXPECT_EQ(Element(label).font, "German");
    EXPECT_EQ(LanguageSettings::currentLanguage(), SystemLanguage::English);
    // The one-shot flags are spent: a later redraw reads the current language again.
    label.UpdateText();
    EXPECT_EQ(Element(label).text, "Title");

    // The German draw is repeated, this time followed by a real change of language, which must
    // also win over the one-shot choice.
    label.SetIdString("title", SystemLanguage::German);
    LanguageSettings::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Element(label).text, "Título");
    EXPECT_EQ(Element(label).font, "Spanish");
}

TEST_F(StringTMSettingsTest, AnotherLanguagesMissingIdShowsNothing) {
    StringTMSettings& label = Label(nullptr, "Label");
    // The German table has no "two_lines". For an explicitly named language the result is an empty
    // text, unlike "KEY NOT FOUND" for the current one.
    label.SetIdString("two_lines", SystemLanguage::German);
    EXPECT_EQ(Element(label).text, "");
}

TEST_F(StringTMSettingsTest, ALabelWithoutIdKeepsItsEditorTextAndChangesOnlyItsStyle) {
    engine::GameObject* root = Root("Canvas");
    StringTMSettings& typed = Label(root, "Typed", {Style(SystemLanguage::Spanish, "Spanish", 30.0f)});
    StringTMSettings& empty = Label(root, "Empty");
    // Written straight to the element before the root exists, with no id on the label. Neither the
    // first application nor a later change may replace it.
    Element(typed).text = "Typed in the editor";
    MakeRoot(root);
    EXPECT_EQ(Element(typed).text, "Typed in the editor");
    LanguageSettings::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Element(typed).text, "Typed in the editor");
    EXPECT_EQ(Element(typed).font, "Spanish");
    // With no id and no typed text, the element must stay empty and not show the text for a
    // missing key.
    EXPECT_EQ(Element(empty).text, "");
}

TEST_F(StringTMSettingsTest, ARootAlsoReachesLabelsThatAreInactiveWhenItIsCreated) {
    engine::GameObject* root = Root("Canvas");
    StringTMSettings& hidden = Label(root, "Hidden", {Style(SystemLanguage::Spanish, "Spanish", 30.0f)});
    // The label is switched off while the root gathers. If inactive children were skipped, the
    // Spanish change below would not reach it.
    hidden.gameObject().SetActive(false);
    MakeRoot(root);
    hidden.gameObject().SetActive(true);
    hidden.SetIdString("title");
    LanguageSettings::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Element(hidden).text, "Título");
    EXPECT_EQ(Element(hidden).font, "Spanish");
}

TEST_F(StringTMSettingsTest, LiteralTextsKeepTheirTextOnAChangeOfLanguage) {
    engine::GameObject* root = Root("Canvas");
    engine::GameObject* object = world.CreateGameObject("Literal");
    object->transform().SetParent(&root->transform());
    object->AddComponent<engine::ui::MeshText>();
    auto* literal = object->AddComponent<TMSettings>();
    literal->SetListSettingComponent({Style(SystemLanguage::Spanish, "Spanish", 30.0f)});
    MakeRoot(root);
    literal->SetText("Level {0}", {3});
    // The values are put into the kept pattern "Level {0}", not into the drawn "Level 3", so the
    // result is "Level 4".
    literal->SetAttribute({4});
    LanguageSettings::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(object->GetComponent<engine::ui::MeshText>()->text, "Level 4");
    EXPECT_EQ(object->GetComponent<engine::ui::MeshText>()->font, "Spanish");
    // An empty string is a text like any other and clears the element.
    literal->SetText("");
    EXPECT_EQ(object->GetComponent<engine::ui::MeshText>()->text, "");
}

TEST_F(StringTMSettingsTest, UiTextLabelsFollowTheLanguageToo) {
    engine::GameObject* root = Root("Canvas");
    engine::GameObject* object = world.CreateGameObject("UiText");
    object->transform().SetParent(&root->transform());
    auto* text = object->AddComponent<engine::ui::Text>();
    auto* label = object->AddComponent<StringLanguageSettings>();
    // The same path with the other element type: a Text with its own record class, whose size is
    // checked as the integer 31.
    TextLanguageSetting spanish;
    spanish.SetLanguage(SystemLanguage::Spanish);
    spanish.fontSize = 31;
    label->SetListSettingComponent({spanish});
    MakeRoot(root);
    label->SetIdString("score", {9});
    EXPECT_EQ(text->text, "Score: 9");
    LanguageSettings::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(text->text, "Puntos: 9");
    EXPECT_EQ(text->fontSize, 31);
}

TEST_F(StringTMSettingsTest, CopiesRecordsOnlyFromTheSameClass) {
    StringTMSettings& source = Label(nullptr, "Source", {Style(SystemLanguage::Spanish, "Spanish", 30.0f)});
    StringTMSettings& target = Label(nullptr, "Target", {Style(SystemLanguage::German, "German", 25.0f)});
    engine::GameObject* other = world.CreateGameObject("Other");
    other->AddComponent<engine::ui::MeshText>();
    auto* otherClass = other->AddComponent<TMSettings>();

    // TMSettings takes the same kind of records, but it is another class, so the copy is refused
    // and the German record stays.
    EXPECT_FALSE(target.CopyValues(*otherClass));
    ASSERT_EQ(target.listSettingComponent().size(), 1u);
    EXPECT_EQ(target.listSettingComponent()[0].font, "German");

    EXPECT_TRUE(target.CopyValues(source));
    // The size is still 1: the source's records replace the target's and are not added to them.
    ASSERT_EQ(target.listSettingComponent().size(), 1u);
    EXPECT_EQ(target.listSettingComponent()[0].font, "Spanish");
    EXPECT_TRUE(target.settingDefault().Equals(source.settingDefault()));
}

TEST_F(StringTMSettingsTest, ALabelWithoutAnElementDrawsNothingAndSaysSo) {
    engine::GameObject* object = world.CreateGameObject("Bare");
    auto* label = object->AddComponent<StringTMSettings>();
    // The object has no MeshText, so both calls must return without touching an element and leave
    // a log line naming the object.
    label->SetIdString("title");
    label->SetObject(SystemLanguage::Spanish);
    EXPECT_TRUE(log.Contains("StringTMSettings on Bare: no element to drive"));
}

}  // namespace
