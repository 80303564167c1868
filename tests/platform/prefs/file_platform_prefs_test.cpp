/*
 * Checks FilePlatformPrefs, a key-value store that holds typed values in memory and writes them to
 * a JSON file only when Save is called. Most tests write through one object and read through a
 * second one on the same path, so that the result comes from the file and not from memory. A file
 * that cannot be read as a whole is left untouched on disk, while the object goes on working in
 * memory.
 */
#include "platform/prefs/file_platform_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/io/paths.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using platform::FilePlatformPrefs;

// Serves both as a stored value and as a default that the tests do not expect to meet by chance.
constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();

// Reads in binary mode, so line ends are not translated and the comparison is byte for byte. A
// file that cannot be opened gives an empty string.
std::string ReadRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FilePlatformPrefsTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_folder.File("platform_prefs.json"); }
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // next line runs. Old content is replaced.
    void WriteFile(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }

    test::TempFolder m_folder;
};

TEST_F(FilePlatformPrefsTest, ValuesKeepTypeAndExactValueAcrossSaveAndReload) {
    {
        FilePlatformPrefs prefs(File());
        // The smallest int is written as a subtraction because 2147483648 on its own does not fit
        // an int.
        prefs.SetInt("int", -2147483647 - 1);
        // 0.1f has no exact binary form, so the text in the file needs enough digits to give back
        // the same float.
        prefs.SetFloat("tenth", 0.1f);
        // A whole number must still come back as a float; if it were reloaded as an int, GetFloat
        // would give its default.
        prefs.SetFloat("three", 3.0f);
        // JSON has no number for infinity or NaN, so these two values need a form of their own in
        // the file.
        prefs.SetFloat("minusInf", kNegativeInfinity);
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.SetString("text", "quote\" slash\\ line\n tab\t ü 日本");
        prefs.SetString("empty", "");
        ASSERT_TRUE(prefs.Save());
    }
    FilePlatformPrefs reloaded(File());
    EXPECT_EQ(reloaded.GetInt("int", 0), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetFloat("tenth", 0), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("three", 0), 3.0f);
    EXPECT_EQ(reloaded.GetFloat("minusInf", 0), kNegativeInfinity);
    // NaN is unequal even to itself, so it cannot be compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan", 0)));
    EXPECT_EQ(reloaded.GetString("text", "x"), "quote\" slash\\ line\n tab\t ü 日本");
    // The default is not empty, which shows that a stored empty string differs from an absent key.
    EXPECT_EQ(reloaded.GetString("empty", "x"), "");
    EXPECT_TRUE(reloaded.HasKey("empty"));
}

// No getter converts. A caller can find a value's type by asking each getter with an unlikely
// default: for "i", the string and float getters hand the default back and GetInt gives 5. A
// stored value equal to the default cannot be told from an absent one.
TEST_F(FilePlatformPrefsTest, GettersOfAnotherTypeGiveTheDefaultSoSentinelProbesFindTheType) {
    FilePlatformPrefs prefs(File());
    prefs.SetInt("i", 5);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "text");

    const std::string kUniqueString = "0987654321qwertyuiopasdfghjklzxcvbnm[];,.";
    constexpr int kUniqueInt = -2147483647;
    EXPECT_EQ(prefs.GetString("i", kUniqueString), kUniqueString);
    EXPECT_EQ(prefs.GetFloat("i", kNegativeInfinity), kNegativeInfinity);
    EXPECT_EQ(prefs.GetInt("i", kUniqueInt), 5);
    EXPECT_EQ(prefs.GetString("f", kUniqueString), kUniqueString);
    EXPECT_EQ(prefs.GetInt("f", kUniqueInt), kUniqueInt);
    EXPECT_EQ(prefs.GetFloat("f", kNegativeInfinity), 2.5f);
    EXPECT_EQ(prefs.GetInt("s", kUniqueInt), kUniqueInt);
    EXPECT_EQ(prefs.GetFloat("s", kNegativeInfinity), kNegativeInfinity);
    EXPECT_EQ(prefs.GetString("missing", kUniqueString), kUniqueString);
}

// A key holds one value whatever its type, so the int is gone once the text is set.
TEST_F(FilePlatformPrefsTest, SettingAnotherTypeReplacesTheValue) {
    FilePlatformPrefs prefs(File());
    prefs.SetInt("k", 1);
    prefs.SetString("k", "now text");
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k", ""), "now text");
}

TEST_F(FilePlatformPrefsTest, OnlySavedChangesSurviveAReload) {
    {
        FilePlatformPrefs prefs(File());
        prefs.SetInt("saved", 1);
        prefs.SetInt("gone", 1);
        ASSERT_TRUE(prefs.Save());
        // A deletion is a change like any other and reaches the file only with the next Save.
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
        // The object is destroyed without another Save, so this value must be lost.
        prefs.SetInt("unsaved", 1);
    }
    FilePlatformPrefs reloaded(File());
    EXPECT_TRUE(reloaded.HasKey("saved"));
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_FALSE(reloaded.HasKey("unsaved"));

    reloaded.DeleteAll();
    ASSERT_TRUE(reloaded.Save());
    EXPECT_FALSE(FilePlatformPrefs(File()).HasKey("saved"));
}

TEST_F(FilePlatformPrefsTest, UnreadableFilesAreLoggedKeptInMemoryAndNeverOverwritten) {
    // One bad entry spoils the whole file: in the second case "a" is fine, but the unknown type of
    // "b" makes it unreadable too. The others are text that is not JSON, two types for one key, a
    // number (2 to the power 32) too large for an int, a value without a type, and a root that is
    // not an object.
    const std::string cases[] = {
        "not json",
        R"({"a":{"int":1},"b":{"bool":true}})",
        R"({"a":{"int":1,"float":2}})",
        R"({"a":{"int":4294967296}})",
        R"({"a":5})",
        R"([1,2])",
    };
    for (const std::string& bytes : cases) {
        WriteFile(bytes);
        // Set up before the prefs object, so a message is caught whether it comes from the
        // constructor or from the first read.
        const test::LogCapture log;
        FilePlatformPrefs prefs(File());

        EXPECT_EQ(prefs.GetInt("a", 7), 7) << bytes;
        prefs.SetInt("a", 9);
        EXPECT_EQ(prefs.GetInt("a", 7), 9) << bytes;
        // Save must refuse even though memory holds a new value, since writing would destroy
        // content that might still be recovered by hand.
        EXPECT_FALSE(prefs.Save()) << bytes;

        EXPECT_EQ(ReadRaw(File()), bytes);
        EXPECT_TRUE(log.Contains(File().string())) << bytes;
    }
}

TEST_F(FilePlatformPrefsTest, DefaultPathIsInThePersistentDataFolder) {
    {
        // Redirects the persistent data folder to the test's own one. It must stay in place until
        // Save has run.
        const engine::Paths::Scope saves(engine::Paths::Folder::PersistentData, m_folder.path());
        FilePlatformPrefs prefs;
        prefs.SetString("where", "here");
        EXPECT_TRUE(prefs.Save());
    }

    // Reading by explicit path also pins the default file name.
    EXPECT_EQ(FilePlatformPrefs(File()).GetString("where", ""), "here");
}

// Changes not yet saved are dropped, not carried over to the new path.
TEST_F(FilePlatformPrefsTest, SetPathForgetsTheLoadedTable) {
    FilePlatformPrefs prefs(File());
    prefs.SetInt("k", 1);
    prefs.SetPath(m_folder.File("other.json"));
    EXPECT_FALSE(prefs.HasKey("k"));
}

}  // namespace
