/*
 * Checks how LanguageManager picks, saves and lists languages, using preferences, a device
 * language and a configuration that each test sets up. The first GetCurrentLanguage call resolves
 * the language and later calls return that result, so all inputs must be set before it. A usable
 * saved choice comes first, then the native bridge or the device, then the configured default. The
 * last test covers which KxNativeLanguage bridge counts as the instance.
 */
#include "gui/language/language_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "gui/language/local_native_language.h"
#include "language_fixture.h"

namespace {

using Language::SystemLanguage;
using L = SystemLanguage;

constexpr const char* kKey = "currentLanguage";

class LanguageManagerTest : public test::LanguageFixture {
protected:
    // Returns nullopt when the key is absent, which keeps "nothing saved" apart from a saved empty
    // text. std::get throws if the value is held as another type than a string.
    std::optional<std::string> Stored() const {
        const auto found = prefs.values().find(kKey);
        if (found == prefs.values().end()) return std::nullopt;
        return std::get<std::string>(found->second);
    }
};

// The cases fix the precedence. A saved Spanish wins although only English and German are
// supported. A live bridge replaces the device: code "xx" with an English device gives the default
// Spanish, not English. Case matters in the supported list, where "french" does not match French,
// but not in a saved choice or the default, where "spanish" is read as Spanish.
TEST_F(LanguageManagerTest, ResolvesTheLanguageOnFirstUse) {
    const struct Case {
        const char* name;
        const char* saved;   // null: no saved choice
        const char* bridge;  // null: no native bridge
        L device;
        const char* supported;
        const char* defaultLanguage;
        L expected;
        const char* stored;  // null: nothing saved by the resolution
    } cases[] = {
        {"saved choice", "Spanish", "en", L::German, "English;German", "English", L::Spanish, nullptr},
        {"saved choice in lower case", "spanish", nullptr, L::German, "English", "English", L::Spanish, nullptr},
        {"device language", nullptr, nullptr, L::French, "English;French", "English", L::French, "French"},
        {"device language not supported", nullptr, nullptr, L::Malay, "English;French", "English", L::English, "English"},
        {"device language listed in another case", nullptr, nullptr, L::French, "English;french", "English", L::English,
         "English"},
        {"no choice saved yet", "-", nullptr, L::French, "English;French", "English", L::French, "French"},
        {"bridge code", nullptr, "en", L::Spanish, "English;Spanish", "Spanish", L::English, "English"},
        {"bridge code outside the table", nullptr, "xx", L::English, "English;Spanish", "spanish", L::Spanish,
         "Spanish"},
        {"bridge language not supported", nullptr, "ja", L::English, "English;Spanish", "Spanish", L::Spanish,
         "Spanish"},
        {"bridge code of Hindi", nullptr, "en", L::Hindi, "Hindi", "Hindi", L::Hindi, "Hindi"},
        {"saved text that names no language", "Klingon", nullptr, L::German, "English;German", "English", L::German,
         "German"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored, which would otherwise win as the saved choice.
        prefs.DeleteAll();
        if (c.saved) prefs.SetString(kKey, c.saved);
        Language::DeviceLanguage::Set(c.device);
        WriteConfiguration(c.supported, c.defaultLanguage);
        engine::World caseWorld;  // fresh resources for the rewritten configuration
        // The bridge must be alive when the manager resolves, and it is destroyed at the end of
        // the pass so that the next case starts without one.
        const std::unique_ptr<LocalNativeLanguage> bridge =
            c.bridge ? std::make_unique<LocalNativeLanguage>(c.bridge) : nullptr;

        LanguageManager manager(prefs);
        EXPECT_EQ(manager.GetCurrentLanguage(), c.expected);
        if (c.stored) {
            EXPECT_EQ(Stored(), c.stored);
        } else {
            // A saved choice that was used keeps its exact text, so "spanish" is not rewritten as
            // "Spanish". The cases that come here have a saved text, so no null pointer is
            // compared.
            EXPECT_EQ(Stored(), c.saved);
        }
    }
}

TEST_F(LanguageManagerTest, ResolvesOnlyOnce) {
    WriteConfiguration("English;French", "English");
    Language::DeviceLanguage::Set(L::French);
    LanguageManager manager(prefs);
    EXPECT_EQ(manager.GetCurrentLanguage(), L::French);
    Language::DeviceLanguage::Set(L::English);
    prefs.SetString(kKey, "German");
    EXPECT_EQ(manager.GetCurrentLanguage(), L::French);
    // The single save is the one made by the first resolution; the second read neither resolves
    // nor saves again.
    EXPECT_EQ(prefs.saves, 1);
}

// With no configuration there is no supported list and no default, so the manager falls back to
// Afrikaans. As nothing is stored, a later session can still resolve properly.
TEST_F(LanguageManagerTest, WithoutAConfigurationTheFallbackLastsOnlyThisSession) {
    Language::DeviceLanguage::Set(L::French);
    LanguageManager manager(prefs);
    EXPECT_EQ(manager.GetCurrentLanguage(), L::Afrikaans);
    EXPECT_FALSE(prefs.HasKey(kKey));
    EXPECT_EQ(prefs.saves, 0);
    EXPECT_TRUE(log.Contains("Error load file Configuration "));
    EXPECT_TRUE(manager.GetLanguagesSupported().empty());
}

// French is not supported and "Klingon" cannot be read as a language, so this ends in the same
// unsaved fallback as a missing configuration.
TEST_F(LanguageManagerTest, AnInvalidDefaultLanguageIsNotSaved) {
    WriteConfiguration("English", "Klingon");
    Language::DeviceLanguage::Set(L::French);
    LanguageManager manager(prefs);
    EXPECT_EQ(manager.GetCurrentLanguage(), L::Afrikaans);
    EXPECT_FALSE(prefs.HasKey(kKey));
    EXPECT_TRUE(log.Contains("defaultlanguage \"Klingon\" is not a language"));
}

TEST_F(LanguageManagerTest, SettingALanguageSavesItsName) {
    WriteConfiguration("English;Hungarian", "English");
    LanguageManager manager(prefs);
    manager.SetCurrentLanguage(L::Hugarian);
    EXPECT_EQ(Stored(), "Hungarian");
    // Stored() reads the current values; this checks the saved ones too, so the choice must be
    // written out and not merely set.
    EXPECT_EQ(prefs.savedValues.count(kKey), 1u);
    // Setting does not count as resolving: the first read still resolves, from the saved name.
    EXPECT_EQ(manager.GetCurrentLanguage(), L::Hungarian);

    // A failed save shows up as a log message, and SetCurrentLanguage still returns normally.
    prefs.saveSucceeds = false;
    manager.SetCurrentLanguage(L::English);
    EXPECT_TRUE(log.Contains("the chosen language could not be saved"));
}

TEST_F(LanguageManagerTest, ListsTheSupportedLanguagesInOrder) {
    WriteConfiguration("Spanish;English;Russian", "English");
    LanguageManager manager(prefs);
    // The order is that of the configuration text, which puts Spanish before English here.
    EXPECT_EQ(manager.GetLanguagesSupported(), (std::vector{L::Spanish, L::English, L::Russian}));
}

TEST(KxNativeLanguage, TheEarliestLiveBridgeIsTheInstance) {
    EXPECT_EQ(KxNativeLanguage::GetInstance(), nullptr);
    {
        LocalNativeLanguage first("en");
        {
            LocalNativeLanguage second("es");
            EXPECT_EQ(KxNativeLanguage::GetInstance(), &first);
        }
        // The second bridge is gone by now, and its destruction must not clear the instance that
        // the first one holds.
        first.SetApplicationLanguage("fr");
        EXPECT_EQ(KxNativeLanguage::GetInstance()->GetApplicationLanguage(), "fr");
    }
    // The instance goes back to null with the first bridge, so no pointer to a destroyed object
    // remains.
    EXPECT_EQ(KxNativeLanguage::GetInstance(), nullptr);
}

}  // namespace
