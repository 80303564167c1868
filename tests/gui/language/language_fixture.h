#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/world.h"
#include "foundation/prefs/fake_platform_prefs.h"
#include "gui/language/device_language.h"
#include "gui/language/language_settings.h"
#include "platform/prefs/file_platform_prefs.h"
#include "support/data_folder.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace test {

// A data folder with a language configuration and string tables written by the test, a headless
// world to read them through, an in-memory platform store and a facade that starts afresh.
class LanguageFixture : public ::testing::Test {
protected:
    using Entries = std::initializer_list<std::pair<const char*, const char*>>;

    LanguageFixture() {
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown);
        platform::FilePlatformPrefs::Default().SetPath(m_platformFolder.File("platform_prefs.json"));
    }
    ~LanguageFixture() override {
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown);
        platform::FilePlatformPrefs::Default().SetPath({});
    }

    static std::string Document(Entries entries) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
        for (const auto& [key, text] : entries) xml += std::string("  <string name=\"") + key + "\">" + text + "</string>\n";
        return xml + "</resources>\n";
    }
    void WriteConfiguration(const std::string& supported, const std::string& defaultLanguage) const {
        data.Write("Language/Configuration.xml", Document({{"languagessupported", supported.c_str()},
                                                           {"defaultlanguage", defaultLanguage.c_str()},
                                                           {"pathstrings", "Language/Strings"},
                                                           {"namefile", "strings"}}));
    }
    void WriteTable(const std::string& language, Entries entries) const { WriteTableText(language, Document(entries)); }
    void WriteTableText(const std::string& language, const std::string& xml) const {
        data.Write("Language/Strings/" + language + "/strings.xml", xml);
    }
    // English and Spanish supported, English by default, with one text each.
    void WriteEnglishAndSpanish() const {
        WriteConfiguration("English;Spanish", "English");
        WriteTable("English", {{"hello", "Hello"}});
        WriteTable("Spanish", {{"hello", "Hola"}});
    }
    void InitLanguage() { Language::LanguageSettings::InitLanguage(prefs); }

    // The platform's own store (used when no store is given) in a folder of the test.
    static platform::FilePlatformPrefs& platformPrefs() { return platform::FilePlatformPrefs::Default(); }

private:
    TempFolder m_platformFolder;

protected:
    DataFolder data;
    engine::World world;
    FakePlatformPrefs prefs;
    LogCapture log;
};

}  // namespace test
