#include "foundation/prefs/file_player_prefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numeric>
#include <string_view>

#include "engine/io/base64.h"
#include "foundation/prefs/file_player_prefs_crypto.h"
#include "support/log_capture.h"
#include "file_prefs_fixture.h"

namespace {

constexpr const char* kOpening = "FilePlayerPrefs: Error opening file";

std::string SequenceBase64(std::size_t size, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return engine::Base64::Encode(bytes);
}

std::size_t CountLines(const test::LogCapture& log, const std::string_view start) {
    std::size_t count = 0;
    for (const auto& line : log.lines()) count += line.text.starts_with(start);
    return count;
}

class FilePlayerPrefsTest : public test::FilePrefsFixture {
protected:
    static void UseEncryption(std::uint8_t keySeed = 0) {
        FilePlayerPrefs::IsEncryptData = true;
        FilePlayerPrefs::Password = SequenceBase64(32, keySeed);
        FilePlayerPrefs::IV = SequenceBase64(16, 100);
    }
};

TEST_F(FilePlayerPrefsTest, FirstAccessWritesTheEmptyFile) {
    EXPECT_EQ(FilePlayerPrefs::GetInt("SessionCounter", 0), 0);
    EXPECT_FALSE(FilePlayerPrefs::HasKey("SessionCounter"));
    EXPECT_EQ(ReadSaveFile(), R"({"data":{}})");
    EXPECT_TRUE(FilePlayerPrefs::GetAllKeys().empty());
}

TEST_F(FilePlayerPrefsTest, GettersAreTypeStrict) {
    FilePlayerPrefs::SetInt("a", 5);
    EXPECT_EQ(FilePlayerPrefs::GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(FilePlayerPrefs::GetBool("a", true), true);
    EXPECT_EQ(FilePlayerPrefs::GetString("a", "d"), "d");
    EXPECT_EQ(FilePlayerPrefs::GetInt("a", 0), 5);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"a":5}})");
}

TEST_F(FilePlayerPrefsTest, HandWrittenNumbersWithoutDecimalPointAreIntegers) {
    WriteSaveFile(R"({"data":{"f":1,"g":0.5,"h":2e0}})");
    EXPECT_EQ(FilePlayerPrefs::GetFloat("f", 2), 2);
    EXPECT_EQ(FilePlayerPrefs::GetInt("f", 0), 1);
    EXPECT_EQ(FilePlayerPrefs::GetFloat("g", 0), 0.5f);
    EXPECT_EQ(FilePlayerPrefs::GetFloat("h", 0), 2.0f);
}

TEST_F(FilePlayerPrefsTest, ValueFormsRoundTripThroughTheFile) {
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* written;
        std::function<void()> check;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"int", [] { FilePlayerPrefs::SetInt("k", -42); }, R"("k":-42)",
         [] { EXPECT_EQ(FilePlayerPrefs::GetInt("k", 0), -42); }},
        {"whole real", [] { FilePlayerPrefs::SetFloat("k", 3.0f); }, R"("k":3.0)",
         [] { EXPECT_EQ(FilePlayerPrefs::GetFloat("k", 0), 3.0f); }},
        {"widened float", [] { FilePlayerPrefs::SetFloat("k", 0.1f); }, R"("k":0.10000000149011612)",
         [] { EXPECT_EQ(FilePlayerPrefs::GetFloat("k", 0), 0.1f); }},
        {"half", [] { FilePlayerPrefs::SetFloat("k", 0.5f); }, R"("k":0.5)",
         [] { EXPECT_EQ(FilePlayerPrefs::GetFloat("k", 0), 0.5f); }},
        {"large real", [] { FilePlayerPrefs::SetFloat("k", 1e20f); }, R"("k":1.0000000200408773e+20)",
         [] { EXPECT_EQ(FilePlayerPrefs::GetFloat("k", 0), 1e20f); }},
        {"negative zero", [] { FilePlayerPrefs::SetFloat("k", -0.0f); }, R"("k":-0.0)",
         [] { EXPECT_TRUE(std::signbit(FilePlayerPrefs::GetFloat("k", 1))); }},
        {"bool", [] { FilePlayerPrefs::SetBool("k", true); }, R"("k":true)",
         [] { EXPECT_TRUE(FilePlayerPrefs::GetBool("k", false)); }},
        {"escapes", [] { FilePlayerPrefs::SetString("k", "a\"b\\c/\n\t\x01\x7f é"); },
         "\"k\":\"a\\\"b\\\\c/\\n\\t\\u0001\x7f é\"",
         [] { EXPECT_EQ(FilePlayerPrefs::GetString("k", ""), "a\"b\\c/\n\t\x01\x7f é"); }},
        {"invalid UTF-8", [] { FilePlayerPrefs::SetString("k", "a\xff"); }, R"("k":"a\ufffd")",
         [] { EXPECT_EQ(FilePlayerPrefs::GetString("k", ""), "a\xEF\xBF\xBD"); }},
        {"NaN", [nan] { FilePlayerPrefs::SetFloat("k", nan); }, R"("k":"NaN")",
         [] {
             EXPECT_EQ(FilePlayerPrefs::GetString("k", ""), "NaN");
             EXPECT_TRUE(std::isnan(FilePlayerPrefs::GetFloat("k", 7)));
         }},
        {"infinity", [inf] { FilePlayerPrefs::SetFloat("k", inf); }, R"("k":"Infinity")",
         [inf] {
             EXPECT_EQ(FilePlayerPrefs::GetString("k", ""), "Infinity");
             EXPECT_EQ(FilePlayerPrefs::GetFloat("k", 7), inf);
         }},
        {"minus infinity", [inf] { FilePlayerPrefs::SetFloat("k", -inf); }, R"("k":"-Infinity")",
         [inf] {
             EXPECT_EQ(FilePlayerPrefs::GetString("k", ""), "-Infinity");
             EXPECT_EQ(FilePlayerPrefs::GetFloat("k", 7), -inf);
         }},
        {"other text", [] { FilePlayerPrefs::SetString("k", "nan"); }, R"("k":"nan")",
         [] { EXPECT_EQ(FilePlayerPrefs::GetFloat("k", 7), 7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilePlayerPrefs::DeleteAll();
        c.set();
        ASSERT_TRUE(FilePlayerPrefs::Save());
        EXPECT_EQ(ReadSaveFile(), std::string(R"({"data":{)") + c.written + "}}");
        Restart();
        c.check();
    }
}

TEST_F(FilePlayerPrefsTest, SettersReplaceInPlaceAndAppendNewKeys) {
    FilePlayerPrefs::SetInt("a", 1);
    FilePlayerPrefs::SetInt("b", 2);
    FilePlayerPrefs::SetInt("c", 3);
    FilePlayerPrefs::SetString("b", "two");
    FilePlayerPrefs::DeleteKey("a");
    FilePlayerPrefs::SetBool("a", false);

    EXPECT_EQ(FilePlayerPrefs::GetAllKeys(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(FilePlayerPrefs::GetInt("b", 0), 0);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"b":"two","c":3,"a":false}})");
}

TEST_F(FilePlayerPrefsTest, ChangesReachTheFileOnSaveOrAtOnceWithAutoSave) {
    FilePlayerPrefs::SetInt("kept", 1);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    FilePlayerPrefs::SetInt("lost", 1);
    FilePlayerPrefs::DeleteKey("kept");
    Restart();
    EXPECT_TRUE(FilePlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(FilePlayerPrefs::HasKey("lost"));

    FilePlayerPrefs::AutoSaveData = true;
    FilePlayerPrefs::SetInt("auto", 2);
    Restart();
    EXPECT_EQ(FilePlayerPrefs::GetInt("auto", 0), 2);
    FilePlayerPrefs::DeleteAll();
    Restart();
    EXPECT_TRUE(FilePlayerPrefs::GetAllKeys().empty());
}

TEST_F(FilePlayerPrefsTest, AnIntegerOutsideTheIntRangeGivesTheDefaultAndIsKept) {
    WriteSaveFile(R"({"data":{"big":4294967296,"small":-2147483649}})");
    const test::LogCapture log;
    EXPECT_EQ(FilePlayerPrefs::GetInt("big", 7), 7);
    EXPECT_EQ(FilePlayerPrefs::GetInt("small", 7), 7);
    EXPECT_TRUE(log.Contains("outside the int range"));
    EXPECT_TRUE(FilePlayerPrefs::HasKey("big"));
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"big":4294967296,"small":-2147483649}})");
}

TEST_F(FilePlayerPrefsTest, UnreadableFilesAreNeverOverwrittenAndChangesStayInMemory) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", R"({"data":{"a":1)", kOpening},
        {"binary", std::string("\x00\x9f\xff\x10", 4), kOpening},
        {"array value", R"({"data":{"a":[1]}})", kOpening},
        {"null value", R"({"data":{"a":null}})", kOpening},
        {"nested object", R"({"data":{"a":{"b":1}}})", kOpening},
        {"extra member", R"({"data":{},"more":1})", kOpening},
        {"integer beyond 64 bits", R"({"data":{"a":18446744073709551616}})", kOpening},
        {"empty file", "", kOpening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        WriteSaveFile(c.bytes);
        FilePlayerPrefs::AutoSaveData = true;
        const test::LogCapture log;

        EXPECT_EQ(FilePlayerPrefs::GetInt("sfxEnabled", 1), 1);
        EXPECT_EQ(FilePlayerPrefs::GetString("name", "default"), "default");
        FilePlayerPrefs::SetInt("sfxEnabled", 0);
        EXPECT_EQ(FilePlayerPrefs::GetInt("sfxEnabled", 1), 0);
        EXPECT_TRUE(FilePlayerPrefs::HasKey("sfxEnabled"));
        EXPECT_FALSE(FilePlayerPrefs::Save());

        EXPECT_EQ(ReadSaveFile(), c.bytes);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("not overwritten"));
    }
}

TEST_F(FilePlayerPrefsTest, AFailedLoadIsLoggedOnceAndRetriedWhenTheFileChanges) {
    WriteSaveFile("garbage");
    const test::LogCapture log;
    FilePlayerPrefs::SetInt("changed", 5);
    FilePlayerPrefs::DeleteKey("old");
    EXPECT_FALSE(FilePlayerPrefs::HasKey("old"));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(FilePlayerPrefs::GetInt("changed", 0), 5);
    EXPECT_EQ(CountLines(log, kOpening), 1u);

    // Same size, newer modification time: read again.
    WriteSaveFile("rubbish");
    std::filesystem::last_write_time(SaveFilePath(), std::filesystem::last_write_time(SaveFilePath()) +
                                                         std::chrono::seconds(2));
    EXPECT_FALSE(FilePlayerPrefs::HasKey("old"));
    EXPECT_EQ(CountLines(log, kOpening), 2u);

    WriteSaveFile(R"({"data":{"old":1,"kept":2}})");
    EXPECT_EQ(FilePlayerPrefs::GetInt("kept", 0), 2);
    EXPECT_EQ(FilePlayerPrefs::GetInt("changed", 0), 5);
    EXPECT_FALSE(FilePlayerPrefs::HasKey("old"));
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"kept":2,"changed":5}})");
}

TEST_F(FilePlayerPrefsTest, AFileThatCannotBeReadIsLoggedAndLeftAlone) {
    std::filesystem::create_directory(SaveFilePath());
    const test::LogCapture log;
    EXPECT_EQ(FilePlayerPrefs::GetInt("a", 3), 3);
    EXPECT_TRUE(log.Contains("FilePlayerPrefs: Error reading file"));
    EXPECT_FALSE(FilePlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::is_directory(SaveFilePath()));
}

TEST_F(FilePlayerPrefsTest, EncryptedFileIsWholeCipherTextThatReadsBack) {
    UseEncryption();
    FilePlayerPrefs::SetString("nickname", "runner");
    FilePlayerPrefs::SetInt("SessionCounter", 12);
    ASSERT_TRUE(FilePlayerPrefs::Save());

    const std::string bytes = ReadSaveFile();
    EXPECT_EQ(bytes.size() % 16, 0u);
    EXPECT_NE(bytes.front(), '{');
    const std::vector<std::uint8_t> cipherText(bytes.begin(), bytes.end());
    const auto plainText =
        FilePlayerPrefs::Crypto::DecryptFromBytes(cipherText, FilePlayerPrefs::Password, FilePlayerPrefs::IV);
    ASSERT_TRUE(plainText);
    EXPECT_EQ(*plainText.value, R"({"data":{"nickname":"runner","SessionCounter":12}})");

    Restart();
    EXPECT_EQ(FilePlayerPrefs::GetInt("SessionCounter", 0), 12);
}

TEST_F(FilePlayerPrefsTest, AFileThatDoesNotDecryptIsLoggedAndSurvives) {
    UseEncryption(0);
    FilePlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    const std::string written = ReadSaveFile();

    Restart();
    UseEncryption(1);
    const test::LogCapture log;
    EXPECT_EQ(FilePlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(log.Contains("FilePlayerPrefs: Error decrypting file"));
    FilePlayerPrefs::SetInt("a", 2);
    EXPECT_FALSE(FilePlayerPrefs::Save());

    Restart();
    FilePlayerPrefs::IsEncryptData = false;
    EXPECT_EQ(FilePlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(log.Contains(kOpening));
    EXPECT_FALSE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), written);
}

TEST_F(FilePlayerPrefsTest, EncryptionWithoutAUsableKeyOrIvWritesNothing) {
    const std::pair<std::string, std::string> settings[] = {
        {"", SequenceBase64(16, 0)},
        {SequenceBase64(16, 0), SequenceBase64(16, 0)},
        {"not base64!", SequenceBase64(16, 0)},
        {SequenceBase64(32, 0), ""},
        {SequenceBase64(32, 0), SequenceBase64(32, 0)},
    };
    for (const auto& [password, iv] : settings) {
        SCOPED_TRACE(password + " / " + iv);
        Restart();
        FilePlayerPrefs::IsEncryptData = true;
        FilePlayerPrefs::Password = password;
        FilePlayerPrefs::IV = iv;
        const test::LogCapture log;

        FilePlayerPrefs::SetInt("a", 1);
        EXPECT_FALSE(FilePlayerPrefs::Save());
        EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
        EXPECT_TRUE(log.Contains("cannot encrypt"));
    }
}

TEST_F(FilePlayerPrefsTest, AFileDeletedWhileRunningIsCreatedEmptyAgainAndSaveRestoresIt) {
    engine::Clock::SetUtcNowForTests(*engine::Clock::TicksFromDateTime({2024, 1, 1, 0, 0, 0}));
    FilePlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    std::filesystem::remove(SaveFilePath());

    engine::Clock::SetUtcNowForTests(engine::Clock::UtcNowTicks() + engine::Clock::kTicksPerSecond);
    EXPECT_EQ(FilePlayerPrefs::GetInt("a", 0), 1);
    EXPECT_EQ(ReadSaveFile(), R"({"data":{}})");
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"a":1}})");
}

TEST_F(FilePlayerPrefsTest, SavesGoToTheConfiguredFileNameAndLeaveNoTemporaryFile) {
    FilePlayerPrefs::FileName = "other.dat";
    FilePlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("other.dat")));
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("other.dat.tmp")));
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
    EXPECT_EQ(FilePlayerPrefs::GetPathToSave(), m_folder.File("other.dat"));
}

}  // namespace
