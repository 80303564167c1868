/*
 * Drives the file store through its static functions and compares the exact bytes on disk with
 * what the getters return. The first access loads the file or creates an empty one, so a test puts
 * a hand-written file and the encryption settings in place before it. Restart() drops the values
 * in memory and keeps the settings, which forces the next access to read the file again. Damaged
 * content is kept aside and replaced, whereas a path that cannot be read is left alone and blocks
 * saving.
 */
#include "foundation/prefs/file_player_prefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numeric>
#include <string_view>
#include <tuple>

#include "engine/io/base64.h"
#include "foundation/prefs/file_player_prefs_crypto.h"
#include "support/log_capture.h"
#include "file_prefs_fixture.h"

namespace {

constexpr const char* kOpening = "FilePlayerPrefs: Error opening file";

// Gives repeatable key material as consecutive bytes: size 16 and first 100 yield the bytes 100 to
// 115, encoded as Base64.
std::string SequenceBase64(std::size_t size, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return engine::Base64::Encode(bytes);
}

// Adds the bool from starts_with as 0 or 1. Counting shows that a message was logged once, which
// Contains cannot.
std::size_t CountLines(const test::LogCapture& log, const std::string_view start) {
    std::size_t count = 0;
    for (const auto& line : log.lines()) count += line.text.starts_with(start);
    return count;
}

class FilePlayerPrefsTest : public test::FilePrefsFixture {
protected:
    // The key has 32 bytes and the IV 16, the sizes the store accepts. Another keySeed gives a key
    // that is just as well formed but does not decrypt a file written with the first one; the IV
    // stays the same.
    static void UseEncryption(std::uint8_t keySeed = 0) {
        FilePlayerPrefs::IsEncryptData = true;
        FilePlayerPrefs::Password = SequenceBase64(32, keySeed);
        FilePlayerPrefs::IV = SequenceBase64(16, 100);
    }
};

TEST_F(FilePlayerPrefsTest, FirstAccessWritesTheEmptyFile) {
    EXPECT_EQ(FilePlayerPrefs::GetInt("SessionCounter", 0), 0);
    EXPECT_FALSE(FilePlayerPrefs::HasKey("SessionCounter"));
    // No Save() was called: the read access alone created the file.
    EXPECT_EQ(ReadSaveFile(), R"({"data":{}})");
    EXPECT_TRUE(FilePlayerPrefs::GetAllKeys().empty());
}

TEST_F(FilePlayerPrefsTest, GettersAreTypeStrict) {
    FilePlayerPrefs::SetInt("a", 5);
    // The stored 5 is not converted to another type. Each getter of a different type returns its
    // own default, and the value stays an int.
    EXPECT_EQ(FilePlayerPrefs::GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(FilePlayerPrefs::GetBool("a", true), true);
    EXPECT_EQ(FilePlayerPrefs::GetString("a", "d"), "d");
    EXPECT_EQ(FilePlayerPrefs::GetInt("a", 0), 5);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"a":5}})");
}

TEST_F(FilePlayerPrefsTest, HandWrittenNumbersWithoutDecimalPointAreIntegers) {
    WriteSaveFile(R"({"data":{"f":1,"g":0.5,"h":2e0}})");
    // "1" has neither a point nor an exponent, so it loads as an integer and GetFloat falls back
    // to 2. "2e0" has an exponent and loads as a real number.
    EXPECT_EQ(FilePlayerPrefs::GetFloat("f", 2), 2);
    EXPECT_EQ(FilePlayerPrefs::GetInt("f", 0), 1);
    EXPECT_EQ(FilePlayerPrefs::GetFloat("g", 0), 0.5f);
    EXPECT_EQ(FilePlayerPrefs::GetFloat("h", 0), 2.0f);
}

TEST_F(FilePlayerPrefsTest, ValueFormsRoundTripThroughTheFile) {
    // written is the exact member text expected on disk. check runs after a restart, so it sees
    // what was parsed from the file and not what set left in memory.
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* written;
        std::function<void()> check;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Floats are written with the digits of a double: 0.1f becomes 0.10000000149011612, which
    // narrows back to exactly 0.1f. A whole value keeps ".0", because "3" would load as an integer
    // and GetFloat would then return its default.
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
             // JSON has no literal for NaN or the infinities, so they are stored as text, and
             // GetFloat accepts these spellings. The match is exact: the last case stores "nan"
             // and gets the default 7.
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
        // Every case uses the key "k", so the table is emptied first; the comparison below expects
        // a single member.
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
    // Replacing a value may change its type but not its position: "b" stays ahead of "c". "a" was
    // deleted before it is set again, so it goes to the end.
    FilePlayerPrefs::SetString("b", "two");
    FilePlayerPrefs::DeleteKey("a");
    FilePlayerPrefs::SetBool("a", false);

    EXPECT_EQ(FilePlayerPrefs::GetAllKeys(), (std::vector<std::string>{"b", "c", "a"}));
    // The int 2 is gone, and the text "two" does not count as an int, so the default 0 comes back.
    EXPECT_EQ(FilePlayerPrefs::GetInt("b", 0), 0);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"b":"two","c":3,"a":false}})");
}

TEST_F(FilePlayerPrefsTest, ChangesReachTheFileOnSaveOrAtOnceWithAutoSave) {
    FilePlayerPrefs::SetInt("kept", 1);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    // This set and the delete below stay in memory without a Save(), so the restart undoes both.
    FilePlayerPrefs::SetInt("lost", 1);
    FilePlayerPrefs::DeleteKey("kept");
    Restart();
    EXPECT_TRUE(FilePlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(FilePlayerPrefs::HasKey("lost"));

    FilePlayerPrefs::AutoSaveData = true;
    // With auto save on, the setter itself writes the file; no Save() comes before the restart.
    FilePlayerPrefs::SetInt("auto", 2);
    Restart();
    EXPECT_EQ(FilePlayerPrefs::GetInt("auto", 0), 2);
    FilePlayerPrefs::DeleteAll();
    Restart();
    EXPECT_TRUE(FilePlayerPrefs::GetAllKeys().empty());
}

TEST_F(FilePlayerPrefsTest, AnIntegerOutsideTheIntRangeGivesTheDefaultAndIsKept) {
    // Both numbers lie outside a 32-bit int but fit in 64 bits: 4294967296 is 2^32, which a plain
    // cast would turn into 0, and -2147483649 is one below the smallest int.
    WriteSaveFile(R"({"data":{"big":4294967296,"small":-2147483649}})");
    const test::LogCapture log;
    EXPECT_EQ(FilePlayerPrefs::GetInt("big", 7), 7);
    EXPECT_EQ(FilePlayerPrefs::GetInt("small", 7), 7);
    EXPECT_TRUE(log.Contains("outside the int range"));
    EXPECT_TRUE(FilePlayerPrefs::HasKey("big"));
    // The failed reads must not change the stored numbers, so saving writes them back in full.
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"big":4294967296,"small":-2147483649}})");
}

// A file that is read but holds no table: its bytes go to "data.dat.damaged" once, and the
// progress made afterwards is saved in a fresh file that a restart reads back.
TEST_F(FilePlayerPrefsTest, ADamagedFileIsKeptAsideAndNewProgressIsSavedAfresh) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each content is refused as a whole, even "extra member", whose data table is valid in
    // itself. 18446744073709551616 is 2^64, one more than the largest unsigned 64-bit integer.
    const Case cases[] = {
        {"truncated", R"({"data":{"a":1)"},
        {"garbage", std::string("\x00\x9f\xff\x10", 4)},
        {"array value", R"({"data":{"a":[1]}})"},
        {"null value", R"({"data":{"a":null}})"},
        {"nested object", R"({"data":{"a":{"b":1}}})"},
        {"extra member", R"({"data":{},"more":1})"},
        {"integer beyond 64 bits", R"({"data":{"a":18446744073709551616}})"},
        {"empty file", ""},
    };
    for (const bool autoSave : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (autoSave ? ", auto save" : ""));
            // The values of the previous case must leave memory before the new bytes are written;
            // otherwise the next access would not load them as at a start.
            Restart();
            FilePlayerPrefs::AutoSaveData = autoSave;
            WriteSaveFile(c.bytes);
            const test::LogCapture log;

            EXPECT_EQ(FilePlayerPrefs::GetInt("a", 7), 7);
            FilePlayerPrefs::SetInt("coins", 40);
            FilePlayerPrefs::SetString("name", "runner");
            EXPECT_EQ(FilePlayerPrefs::GetInt("coins", 0), 40);
            EXPECT_TRUE(FilePlayerPrefs::Save());
            // Five calls follow the damage, yet it is reported once: after the first access the
            // store works on a new table and does not parse the old bytes again.
            EXPECT_EQ(CountLines(log, kOpening), 1u);
            EXPECT_EQ(CountLines(log, "FilePlayerPrefs: the damaged save file is kept as"), 1u);

            Restart();
            EXPECT_EQ(FilePlayerPrefs::GetInt("coins", 0), 40);
            EXPECT_EQ(FilePlayerPrefs::GetString("name", ""), "runner");
            // The kept copy must equal the original byte for byte, also with auto save, where the
            // setters had already written a new file before Save() ran.
            EXPECT_EQ(ReadFile(DamagedFilePath()), c.bytes);
        }
    }
}

TEST_F(FilePlayerPrefsTest, TheNewestDamagedFileIsTheOneKept) {
    WriteSaveFile("first damage");
    FilePlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    Restart();
    // Takes the place of the file just saved, so the next load finds damage while a kept file from
    // the first round already exists.
    WriteSaveFile("second damage");
    EXPECT_EQ(FilePlayerPrefs::GetInt("a", 0), 0);
    EXPECT_EQ(ReadFile(DamagedFilePath()), "second damage");
}

TEST_F(FilePlayerPrefsTest, AFileThatCannotBeReadIsLoggedOnceLeftAloneAndRetriedWhenItChanges) {
    // A folder at this path exists but cannot be read as a file. The store never saw any content,
    // so it must not treat this as damage and move it aside.
    std::filesystem::create_directory(SaveFilePath());
    const test::LogCapture log;
    FilePlayerPrefs::SetInt("changed", 5);
    FilePlayerPrefs::DeleteKey("old");
    EXPECT_FALSE(FilePlayerPrefs::HasKey("old"));
    // The setter's value is served from memory on every read, and the repeated access does not log
    // the read error again.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(FilePlayerPrefs::GetInt("changed", 0), 5);
    EXPECT_EQ(CountLines(log, "FilePlayerPrefs: Error reading file"), 1u);
    // Saving now could overwrite data that was never loaded, so the store refuses and says so.
    EXPECT_FALSE(FilePlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("not overwritten"));
    EXPECT_TRUE(std::filesystem::is_directory(SaveFilePath()));
    EXPECT_FALSE(std::filesystem::exists(DamagedFilePath()));

    std::filesystem::remove(SaveFilePath());
    WriteSaveFile(R"({"data":{"old":1,"kept":2}})");
    // The next access notices the readable file, loads it and applies the changes made meanwhile
    // on top. From old 1 and kept 2, the delete removes "old" and the set appends "changed", which
    // gives kept 2, changed 5.
    EXPECT_EQ(FilePlayerPrefs::GetInt("kept", 0), 2);
    EXPECT_EQ(FilePlayerPrefs::GetInt("changed", 0), 5);
    EXPECT_FALSE(FilePlayerPrefs::HasKey("old"));
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"kept":2,"changed":5}})");
}

TEST_F(FilePlayerPrefsTest, EncryptedFileIsWholeCipherTextThatReadsBack) {
    UseEncryption();
    FilePlayerPrefs::SetString("nickname", "runner");
    FilePlayerPrefs::SetInt("SessionCounter", 12);
    ASSERT_TRUE(FilePlayerPrefs::Save());

    const std::string bytes = ReadSaveFile();
    // The padded cipher text fills whole 16-byte blocks. Decrypting all the bytes below also shows
    // that the file has no plain header or trailer.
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

// A cipher text that does not decrypt (a truncated file, another key) is damaged as well: it is
// kept aside and the fresh file is encrypted again.
TEST_F(FilePlayerPrefsTest, AFileThatDoesNotDecryptIsKeptAsideAndAFreshEncryptedFileFollows) {
    UseEncryption(0);
    FilePlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    const std::string written = ReadSaveFile();
    // One byte less leaves a length that is not a multiple of 16, so decryption fails even with
    // the right key.
    const std::string truncated = written.substr(0, written.size() - 1);

    for (const auto& [name, bytes, key] : {std::tuple{"another key", written, std::uint8_t{1}},
                                           std::tuple{"truncated", truncated, std::uint8_t{0}}}) {
        SCOPED_TRACE(name);
        Restart();
        WriteSaveFile(bytes);
        // The key has to be set before the GetInt below, because that first access decrypts the
        // file.
        UseEncryption(key);
        const test::LogCapture log;
        EXPECT_EQ(FilePlayerPrefs::GetInt("a", 9), 9);
        EXPECT_TRUE(log.Contains("FilePlayerPrefs: Error decrypting file"));
        FilePlayerPrefs::SetInt("a", 2);
        EXPECT_TRUE(FilePlayerPrefs::Save());
        EXPECT_EQ(ReadFile(DamagedFilePath()), bytes);
        // The new file must not start like plain JSON: replacing a damaged file may not drop the
        // encryption.
        EXPECT_NE(ReadSaveFile().front(), '{');

        Restart();
        EXPECT_EQ(FilePlayerPrefs::GetInt("a", 9), 2);
    }
}

TEST_F(FilePlayerPrefsTest, EncryptionWithoutAUsableKeyOrIvWritesNothing) {
    // The key must decode to 32 bytes and the IV to 16. The list breaks one of the two at a time,
    // for instance with a 16-byte key or a 32-byte IV, while the other stays usable.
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
        // A failed encryption must not fall back to plain text, so no file may appear, not even
        // the empty one that a first access creates otherwise.
        EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
        EXPECT_TRUE(log.Contains("cannot encrypt"));
    }
}

TEST_F(FilePlayerPrefsTest, AFileDeletedWhileRunningIsCreatedEmptyAgainAndSaveRestoresIt) {
    // The clock stands still until the test moves it, so the moment at which the store looks at
    // the file again does not depend on how fast the test runs.
    engine::Clock::SetUtcNowForTests(*engine::Clock::TicksFromDateTime({2024, 1, 1, 0, 0, 0}));
    FilePlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    std::filesystem::remove(SaveFilePath());

    engine::Clock::SetUtcNowForTests(engine::Clock::UtcNowTicks() + engine::Clock::kTicksPerSecond);
    // One second later the access notices the missing file and creates it empty, but the values in
    // memory survive. Until the next Save() the file and memory therefore differ.
    EXPECT_EQ(FilePlayerPrefs::GetInt("a", 0), 1);
    EXPECT_EQ(ReadSaveFile(), R"({"data":{}})");
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"a":1}})");
}

TEST_F(FilePlayerPrefsTest, SavesGoToTheConfiguredFileNameAndLeaveNoTemporaryFile) {
    // Has to come before the first access, which would otherwise create "data.dat" and fail the
    // check below that it does not exist.
    FilePlayerPrefs::FileName = "other.dat";
    FilePlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("other.dat")));
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("other.dat.tmp")));
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
    EXPECT_EQ(FilePlayerPrefs::GetPathToSave(), m_folder.File("other.dat"));
}

}  // namespace
