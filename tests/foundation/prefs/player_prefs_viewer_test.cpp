/*
 * Tests the viewer that shows each stored key as an editable row. Start() builds the rows from the
 * file store, Search() hides or shows them, and each row holds an edited value until its own
 * Save() puts it into the store. The tests compare the row's text, the value in the store and the
 * file, because an edit passes through these three one after the other.
 */
#include "foundation/prefs/player_prefs_viewer.h"

#include <gtest/gtest.h>

#include "file_prefs_fixture.h"
#include "support/log_capture.h"

namespace {

using DebugUtils::InputKind;
using DebugUtils::PlayerPrefsElement;
using DebugUtils::PlayerPrefsViewer;
using DebugUtils::ValueType;

class PlayerPrefsViewerTest : public test::FilePrefsFixture {
protected:
    // Finds a row by key and returns a reference into the viewer, so edits reach the real row.
    // Start() must have built at least one row: after a failed search the first one is returned,
    // just to have something to refer to.
    PlayerPrefsElement& Row(std::string_view key) {
        for (PlayerPrefsElement& element : m_viewer.elements()) {
            if (element.key() == key) return element;
        }
        ADD_FAILURE() << "no row " << key;
        return m_viewer.elements().front();
    }

    PlayerPrefsViewer m_viewer;
};

TEST_F(PlayerPrefsViewerTest, RowsFollowTheStoreOrderAndDetectEachType) {
    WriteSaveFile(R"({"data":{"name":"bob","count":12,"music":true,"volume":0.25,"whole":1.0,"nan":"NaN"}})");
    m_viewer.Start();
    // The second call must not add the rows again; the size check below would see 12 instead of 6.
    m_viewer.Start();

    struct Case {
        const char* key;
        ValueType type;
        InputKind input;
        const char* text;
    };
    // The type comes from the stored form: 1.0 is a Float although its text is the shortest form
    // "1", and "NaN" is a String because the file holds it as text. A Bool row has no text, since
    // it shows a toggle.
    const Case cases[] = {
        {"name", ValueType::String, InputKind::Standard, "bob"},
        {"count", ValueType::Int, InputKind::IntegerNumber, "12"},
        {"music", ValueType::Bool, InputKind::Standard, ""},
        {"volume", ValueType::Float, InputKind::DecimalNumber, "0.25"},
        {"whole", ValueType::Float, InputKind::DecimalNumber, "1"},
        {"nan", ValueType::String, InputKind::Standard, "NaN"},
    };
    ASSERT_EQ(m_viewer.elements().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const PlayerPrefsElement& row = m_viewer.elements()[i];
        EXPECT_EQ(row.key(), cases[i].key);
        EXPECT_EQ(row.valueType(), cases[i].type) << cases[i].key;
        EXPECT_EQ(row.inputKind(), cases[i].input) << cases[i].key;
        EXPECT_EQ(row.ShowsToggle(), cases[i].type == ValueType::Bool) << cases[i].key;
        EXPECT_EQ(row.text(), cases[i].text) << cases[i].key;
    }
    EXPECT_TRUE(Row("music").flag());
}

TEST_F(PlayerPrefsViewerTest, SearchIgnoresCaseAndKeepsRowOrder) {
    FilePlayerPrefs::SetInt("PlayCount", 1);
    FilePlayerPrefs::SetInt("sfxEnabled", 1);
    FilePlayerPrefs::SetInt("SessionCounter", 1);
    m_viewer.Start();

    const auto shown = [this] {
        std::vector<std::string> keys;
        for (const PlayerPrefsElement& row : m_viewer.elements()) {
            if (row.IsShown()) keys.push_back(row.key());
        }
        return keys;
    };
    // The search matches any part of the key, so "COUNT" finds both "PlayCount" and
    // "SessionCounter".
    m_viewer.Search("COUNT");
    EXPECT_EQ(shown(), (std::vector<std::string>{"PlayCount", "SessionCounter"}));
    m_viewer.Search("sfx");
    EXPECT_EQ(shown(), (std::vector<std::string>{"sfxEnabled"}));
    m_viewer.Search("none");
    EXPECT_TRUE(shown().empty());
    // An empty search hides nothing, so all three rows return after "none" had hidden them.
    m_viewer.Search("");
    EXPECT_EQ(shown().size(), 3u);
    m_viewer.Close();
    EXPECT_FALSE(m_viewer.IsOpen());
}

TEST_F(PlayerPrefsViewerTest, RowSaveWritesTheEditedValueWithTheRowsTypeWithoutSavingTheStore) {
    FilePlayerPrefs::SetString("s", "a");
    FilePlayerPrefs::SetInt("i", 1);
    FilePlayerPrefs::SetFloat("f", 1.5f);
    FilePlayerPrefs::SetBool("b", false);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    // Taken before the edits: the rows change the store in memory, and with auto save off the file
    // must still hold these bytes at the end.
    const std::string saved = ReadSaveFile();
    m_viewer.Start();

    Row("s").UpdateDataString("changed");
    Row("i").UpdateDataString(" -41 ");
    Row("f").UpdateDataString("0.125");
    Row("b").UpdateDataBool(true);
    // A Bool row takes its value from UpdateDataBool alone; this text must neither change the flag
    // nor make Save() fail.
    Row("b").UpdateDataString("ignored");
    for (PlayerPrefsElement& row : m_viewer.elements()) EXPECT_TRUE(row.Save()) << row.key();

    EXPECT_EQ(FilePlayerPrefs::GetString("s", ""), "changed");
    EXPECT_EQ(FilePlayerPrefs::GetInt("i", 0), -41);
    // After saving, the row shows the parsed number, without the spaces that were typed around it.
    EXPECT_EQ(Row("i").text(), "-41");
    EXPECT_EQ(FilePlayerPrefs::GetFloat("f", 0), 0.125f);
    EXPECT_TRUE(FilePlayerPrefs::GetBool("b", false));
    EXPECT_EQ(ReadSaveFile(), saved);
}

TEST_F(PlayerPrefsViewerTest, TextThatIsNotANumberIsLoggedAndKeepsTheStoredValue) {
    FilePlayerPrefs::SetInt("i", 7);
    FilePlayerPrefs::SetFloat("f", 2.5f);
    m_viewer.Start();
    // Besides text that is no number, the list has values out of range: 99999999999 does not fit
    // an int and 1e99 does not fit a float. "1.5" is refused for the Int row, not cut to 1.
    const std::pair<const char*, const char*> cases[] = {
        {"i", "abc"}, {"i", "1.5"}, {"i", "99999999999"}, {"i", ""}, {"f", "fast"}, {"f", "1,5"}, {"f", "1e99"},
    };
    for (const auto& [key, text] : cases) {
        const test::LogCapture log;
        Row(key).UpdateDataString(text);
        EXPECT_FALSE(Row(key).Save()) << text;
        EXPECT_TRUE(log.Contains("unchanged")) << text;
    }
    EXPECT_EQ(FilePlayerPrefs::GetInt("i", 0), 7);
    EXPECT_EQ(FilePlayerPrefs::GetFloat("f", 0), 2.5f);
}

TEST_F(PlayerPrefsViewerTest, DeleteAndReloadShowTheStoredValue) {
    FilePlayerPrefs::SetInt("i", 7);
    m_viewer.Start();
    Row("i").UpdateDataString("8");
    // The 8 was never saved, so reloading drops it and takes the 7 from the store.
    Row("i").ReloadData();
    EXPECT_EQ(Row("i").text(), "7");
    Row("i").Delete();
    EXPECT_FALSE(FilePlayerPrefs::HasKey("i"));
    // Deleting removes the key from the store but not the row from the viewer; without a stored
    // value an Int row shows 0.
    EXPECT_EQ(Row("i").text(), "0");
}

}  // namespace
