/*
 * Checks how LocalLanguageDAO loads the string table of a language and looks up texts in it.
 * SetCurrentLanguage finds the table through the configuration and replaces the one in memory, and
 * GetString with an id reads from it. GetString with a language as well reads that language's
 * table and leaves the current one alone. The tests write their own XML files first, then compare
 * the returned texts and the logged errors.
 */
#include "gui/language/local_language_dao.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "language_fixture.h"

namespace {

using Language::SystemLanguage;

class LocalLanguageDAOTest : public test::LanguageFixture {
protected:
    // German is configured, but a table exists only where a test writes one, so choosing it can
    // stand for a missing file.
    LocalLanguageDAOTest() { WriteConfiguration("English;Spanish;German", "English"); }

    // Requires an entry of level Error whose whole text matches, so a message with anything added
    // does not pass.
    bool LoggedError(std::string_view text) const {
        for (const auto& line : log.lines()) {
            if (line.level == engine::LogLevel::Error && line.text == text) return true;
        }
        return false;
    }
};

TEST_F(LocalLanguageDAOTest, LooksUpTheCurrentTable) {
    // The XML entity is decoded on loading, so "&amp;" becomes "&". In the C++ literal "\\n" is a
    // backslash and an n, and the lookup returns those two characters without making a line break.
    WriteTable("English", {{"hello", "Hello &amp; welcome"}, {"lines", "one\\ntwo"}, {"empty", ""}});
    LocalLanguageDAO dao;
    dao.SetCurrentLanguage(SystemLanguage::English);
    EXPECT_EQ(dao.GetString("hello"), "Hello & welcome");
    EXPECT_EQ(dao.GetString("lines"), "one\\ntwo");
    // An entry with empty text and an empty id both give "", while an id that is missing gives
    // "KEY NOT FOUND". Ids are case-sensitive, so "Hello" does not find "hello".
    EXPECT_EQ(dao.GetString("empty"), "");
    EXPECT_EQ(dao.GetString(""), "");
    EXPECT_EQ(dao.GetString("absent"), "KEY NOT FOUND");
    EXPECT_EQ(dao.GetString("Hello"), "KEY NOT FOUND");
}

TEST_F(LocalLanguageDAOTest, ReplacesTheTableOnAChangeOfLanguage) {
    WriteTable("English", {{"hello", "Hello"}, {"only_english", "Only"}});
    WriteTable("Spanish", {{"hello", "Hola"}});
    LocalLanguageDAO dao;
    dao.SetCurrentLanguage(SystemLanguage::English);
    dao.SetCurrentLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(dao.GetString("hello"), "Hola");
    // No fall-back to another language.
    EXPECT_EQ(dao.GetString("only_english"), "KEY NOT FOUND");
}

TEST_F(LocalLanguageDAOTest, ARepeatedIdKeepsItsFirstTextAndTheLoadGoesOn) {
    WriteTable("English", {{"a", "first"}, {"b", "second"}, {"a", "again"}, {"c", "third"}});
    LocalLanguageDAO dao;
    dao.SetCurrentLanguage(SystemLanguage::English);
    // Four entries with one repeated id leave three. The entry after the repeat is still loaded,
    // which shows that the repeat does not stop the reading.
    EXPECT_EQ(dao.size(), 3u);
    EXPECT_EQ(dao.GetString("a"), "first");
    EXPECT_EQ(dao.GetString("c"), "third");
    EXPECT_TRUE(log.Contains("String table Language/Strings/English/strings: the id \"a\" appears again"));
}

TEST_F(LocalLanguageDAOTest, ReadsNestedTextAndCdataOfAnElement) {
    WriteTableText("English", "<r><group><string id=\"rich\">Get <b>3</b> coins <![CDATA[<now>]]></string></group></r>");
    LocalLanguageDAO dao;
    dao.SetCurrentLanguage(SystemLanguage::English);
    // The text is joined from all levels of the element: "Get ", "3" from the inner tag, " coins "
    // and "<now>" from the CDATA section. The string is also found although it sits inside a
    // group.
    EXPECT_EQ(dao.GetString("rich"), "Get 3 coins <now>");
}

TEST_F(LocalLanguageDAOTest, AMissingTableIsFatalAndLeavesTheTableEmpty) {
    WriteTable("English", {{"hello", "Hello"}});
    LocalLanguageDAO dao;
    dao.SetCurrentLanguage(SystemLanguage::English);
    // The English table is dropped even though the German one fails to load, so no text of the
    // former language can show up under the new one.
    dao.SetCurrentLanguage(SystemLanguage::German);
    EXPECT_TRUE(LoggedError("Error Fatal.\n file not found: Language/Strings/German/strings"));
    EXPECT_EQ(dao.size(), 0u);
    EXPECT_EQ(dao.GetString("hello"), "KEY NOT FOUND");
}

TEST_F(LocalLanguageDAOTest, AMalformedTableLogsTheParserMessageAlone) {
    // The second string element is not closed. The whole table is then rejected, so "a" cannot be
    // found although it comes before the error.
    WriteTableText("English", "<r><string id=\"a\">x</string><string id=\"b\">y</r>");
    LocalLanguageDAO dao;
    dao.SetCurrentLanguage(SystemLanguage::English);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, engine::LogLevel::Error);
    EXPECT_TRUE(log.lines().back().text.find("at offset") != std::string::npos) << log.lines().back().text;
    EXPECT_EQ(dao.GetString("a"), "KEY NOT FOUND");
}

TEST_F(LocalLanguageDAOTest, AnUnreadableTableNamesTheLanguage) {
    // Reading a process's memory at offset 0 fails with an input/output error.
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem";
    std::filesystem::create_directories(data.path() / "Language/Strings/Spanish");
    // The link makes the file exist but fail on reading, which leads to another message than a
    // missing file does.
    std::filesystem::create_symlink("/proc/self/mem", data.path() / "Language/Strings/Spanish/strings.xml");
    LocalLanguageDAO dao;
    dao.SetCurrentLanguage(SystemLanguage::Spanish);
    EXPECT_TRUE(LoggedError("Error: language Spanish not support\n\ncould not read Language/Strings/Spanish/strings"));
    // This lookup reads the unreadable table itself and answers with an empty text.
    EXPECT_EQ(dao.GetString("Spanish", SystemLanguage::Spanish), "");
}

TEST_F(LocalLanguageDAOTest, WithoutAConfigurationTheTablesCannotBeFound) {
    // The fixture's constructor wrote this file. It supplies the folder and file name of the
    // tables, so without it the path shrinks from Language/Strings/English/strings to /English/
    // and the existing table is not found.
    std::filesystem::remove(data.path() / "Language/Configuration.xml");
    WriteTable("English", {{"hello", "Hello"}});
    LocalLanguageDAO dao;
    dao.SetCurrentLanguage(SystemLanguage::English);
    EXPECT_TRUE(log.Contains("Error load file Configuration "));
    EXPECT_TRUE(LoggedError("Error Fatal.\n not a resource path: /English/"));
    EXPECT_EQ(dao.GetString("hello"), "KEY NOT FOUND");
}

TEST_F(LocalLanguageDAOTest, LooksUpAnotherLanguageWithoutChangingTheCurrentTable) {
    WriteTable("English", {{"hello", "Hello"}});
    WriteTable("German", {{"hello", "Hallo"}, {"hello", "Servus"}});
    LocalLanguageDAO dao;
    dao.SetCurrentLanguage(SystemLanguage::English);
    EXPECT_EQ(dao.GetString("hello", SystemLanguage::German), "Hallo");
    // With a language given, a missing id or a missing table yields "" and not "KEY NOT FOUND", so
    // callers cannot tell it from an empty text.
    EXPECT_EQ(dao.GetString("absent", SystemLanguage::German), "");
    EXPECT_EQ(dao.GetString("", SystemLanguage::German), "");
    EXPECT_EQ(dao.GetString("hello", SystemLanguage::Spanish), "");
    EXPECT_TRUE(LoggedError("Error Fatal.\n file not found: Language/Strings/Spanish/strings"));
    // The lookups in German and the failed one in Spanish must leave the English table loaded.
    EXPECT_EQ(dao.GetString("hello"), "Hello");
}

}  // namespace
