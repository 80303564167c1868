/*
 * Checks the static LanguageSettings facade and the LanguageSettings component that marks a root
 * of localised objects. Starting the facade resolves the language and loads its table, and
 * SetLanguage then changes the table, the saved choice and the active roots. The fixture builds
 * roots whose children write each applied language to a shared list of notes. Comparing that list
 * shows which components were refreshed, in what order and how often.
 */
#include "gui/language/language_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "gui/language/components/i_object_language_settings.h"
#include "gui/language/initialize_language.h"
#include "language_fixture.h"

namespace {

using Language::LanguageSettings;
using Language::SystemLanguage;

// A localised component that notes the languages applied to it, in a log shared by a test.
class NotingLocalised : public engine::Component, public Language::Components::IObjectLanguageSettings {
    ENGINE_COMPONENT(NotingLocalised)
public:
    // Adds a line such as "firsta:Spanish". It uses the notes pointer without a check, so the
    // pointer must be set before a language is applied.
    void SetObject(SystemLanguage language) override { notes->push_back(name() + ":" + std::string(Language::LanguageName(language))); }
    // The remaining overrides are there to satisfy the interface and have no effect on the notes.
    void Setting(SystemLanguage) override {}
    void SetDefaultSetting() override {}
    bool CompareCurrentSetting(SystemLanguage) override { return false; }
    bool DefaultSettingIsNull() override { return true; }
    bool CopyValues(const engine::Component&) override { return false; }

    // Points to the list of the test fixture and does not own it.
    std::vector<std::string>* notes = nullptr;
};

class LanguageSettingsTest : public test::LanguageFixture {
protected:
    // Writes the tables before a test body runs, so that they exist whenever the facade starts.
    LanguageSettingsTest() { WriteEnglishAndSpanish(); }

    engine::GameObject& Localised(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetParent(&parent.transform());
        NotingLocalised* localised = object->AddComponent<NotingLocalised>();
        // The component gets the object's name too, since SetObject writes name() into the note.
        localised->SetName(name);
        localised->notes = &notes;
        return *object;
    }
    // An inactive object with two localised children (the second inactive), made a root when
    // activated.
    engine::GameObject& RootWithTwoLabels(const std::string& prefix) {
        engine::GameObject* root = world.CreateGameObject(prefix);
        // Deactivating first delays the root's work until a test activates it, when both children
        // and their notes pointers are in place.
        root->SetActive(false);
        Localised(*root, prefix + "a");
        Localised(*root, prefix + "b").SetActive(false);
        root->AddComponent<LanguageSettings>();
        return *root;
    }

    std::vector<std::string> notes;
};

TEST_F(LanguageSettingsTest, StartsWithTheResolvedLanguagesTable) {
    prefs.SetString("currentLanguage", "Spanish");
    InitLanguage();
    EXPECT_TRUE(LanguageSettings::initialized());
    EXPECT_EQ(LanguageSettings::currentLanguage(), SystemLanguage::Spanish);
    EXPECT_EQ(LanguageSettings::GetString("hello"), "Hola");
    EXPECT_EQ(LanguageSettings::GetString("hello", SystemLanguage::English), "Hello");
    EXPECT_EQ(LanguageSettings::GetLanguagesSupported(), (std::vector{SystemLanguage::English, SystemLanguage::Spanish}));

    test::FakePlatformPrefs other;
    other.SetString("currentLanguage", "English");
    // A second start is ignored: the other store says English, but the language stays Spanish.
    Language::LanguageSettings::InitLanguage(other);
    EXPECT_EQ(LanguageSettings::currentLanguage(), SystemLanguage::Spanish);
}

TEST_F(LanguageSettingsTest, InitializeLanguageStartsTheFacadeOnThePlatformStoreWhenCreated) {
    platformPrefs().SetString("currentLanguage", "Spanish");
    EXPECT_FALSE(LanguageSettings::initialized());
    // No world step follows, so adding the component is enough to start the facade. It reads
    // platformPrefs(), where this test put its choice, and not the fixture's prefs.
    world.CreateGameObject("init")->AddComponent<Language::InitializeLanguage>();
    EXPECT_TRUE(LanguageSettings::initialized());
    EXPECT_EQ(LanguageSettings::GetString("hello"), "Hola");
}

TEST_F(LanguageSettingsTest, SetLanguageChangesTheTableTheSavedChoiceAndTheActiveRoots) {
    InitLanguage();
    engine::GameObject& first = RootWithTwoLabels("first");
    engine::GameObject& second = RootWithTwoLabels("second");
    engine::GameObject& inactive = RootWithTwoLabels("inactive");
    first.SetActive(true);
    second.SetActive(true);
    inactive.SetActive(true);
    // This root has been active once and has applied its language, which makes it differ from a
    // root that was never activated.
    inactive.SetActive(false);
    // Drops the notes made when the roots were activated, leaving the ones that SetLanguage
    // causes.
    notes.clear();

    LanguageSettings::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(LanguageSettings::GetString("hello"), "Hola");
    EXPECT_EQ(LanguageSettings::currentLanguage(), SystemLanguage::Spanish);
    EXPECT_EQ(prefs.GetString("currentLanguage", ""), "Spanish");
    // Roots are refreshed in the order of their activation, and children in the order they were
    // added. The "b" children are inactive and still get the language; the inactive root does not.
    EXPECT_EQ(notes, (std::vector<std::string>{"firsta:Spanish", "firstb:Spanish", "seconda:Spanish", "secondb:Spanish"}));

    // An inactive root is not refreshed later: it applies the language only when created.
    notes.clear();
    inactive.SetActive(true);
    EXPECT_TRUE(notes.empty());
}

TEST_F(LanguageSettingsTest, SetLanguageWithoutUpdateLeavesTheComponentsAlone) {
    InitLanguage();
    RootWithTwoLabels("root").SetActive(true);
    notes.clear();
    // With false as the second argument, the table and the saved choice change as usual but no
    // root is refreshed.
    LanguageSettings::SetLanguage(SystemLanguage::Spanish, false);
    EXPECT_EQ(LanguageSettings::GetString("hello"), "Hola");
    EXPECT_EQ(prefs.GetString("currentLanguage", ""), "Spanish");
    EXPECT_TRUE(notes.empty());
}

TEST_F(LanguageSettingsTest, ARootCreatedBeforeTheStartWaitsForIt) {
    RootWithTwoLabels("root").SetActive(true);
    world.StepFrames(3);
    EXPECT_TRUE(notes.empty());
    // A waiting root does not start the facade by itself, unlike the first GetString call in the
    // last test.
    EXPECT_FALSE(LanguageSettings::initialized());

    prefs.SetString("currentLanguage", "Spanish");
    InitLanguage();
    // The root notices the start during a step, not inside InitLanguage. It applies the language
    // once, and the two further frames add no notes.
    world.Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"roota:Spanish", "rootb:Spanish"}));
    world.StepFrames(2);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(LanguageSettingsTest, ARootCreatedAfterTheStartAppliesAtOnce) {
    InitLanguage();
    RootWithTwoLabels("root").SetActive(true);
    // No step is needed here: the facade is already running, so activation itself applies the
    // language.
    EXPECT_EQ(notes, (std::vector<std::string>{"roota:English", "rootb:English"}));
}

TEST_F(LanguageSettingsTest, TheFacadeStartsOnFirstUse) {
    // No choice saved in the platform's own store and an Unknown device: the default, saved.
    EXPECT_EQ(LanguageSettings::GetString("hello"), "Hello");
    EXPECT_TRUE(LanguageSettings::initialized());
    // The "-" is returned if the key is absent, so this also proves that the resolved default was
    // stored.
    EXPECT_EQ(platformPrefs().GetString("currentLanguage", "-"), "English");
}

}  // namespace
