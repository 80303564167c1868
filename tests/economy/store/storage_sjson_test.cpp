/*
 * Checks a storage component that keeps currencies, products and loose values in one JSON root and
 * moves it to and from a file. Set and Get calls work on the root in memory, Save writes it out
 * and Read replaces it, but only when the file holds a JSON object. Each test gets its own folder,
 * and files are written or read there directly to check the text on disk apart from the
 * component's own reading.
 */
#include "economy/store/storage_sjson.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <iterator>
#include <string>

#include "economy/register_types.h"
#include "engine/core/world.h"
#include "private_folder.h"
#include "support/log_capture.h"

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::StorageSJSON;

class StorageSJSONTest : public ::testing::Test {
protected:
    StorageSJSONTest() { RegisterEconomyTypes(); }

    // A storage component on the given file, its name set the way a scene sets it.
    StorageSJSON& MakeStorage(const std::string& fileName) {
        // Each call adds a new object and component, so a test can save with one storage and read
        // the same file with another that shares no memory with it.
        auto& storage = *world.CreateGameObject("Storage")->AddComponent<StorageSJSON>();
        const engine::TypeInfo* const type = engine::TypeRegistry::Instance().Get<StorageSJSON>();
        // ASSERT_* macros need a function returning void; this one returns a reference, hence
        // EXPECT.
        EXPECT_TRUE(type->FindField("m_filePath")->set(storage, std::any(fileName)));
        return storage;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(folder.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a storage reads it.
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }

    // Declared before world, so it is destroyed after it and the folder outlives the components.
    test::PrivateFolder folder;
    engine::World world;
};

const EntryMap kHat{{"Stock", "1"}, {"Equipped", "True"}};

TEST_F(StorageSJSONTest, SavesCurrenciesAndProductsAsStringMembers) {
    StorageSJSON& storage = MakeStorage("store.json");
    EXPECT_EQ(storage.FilePath(), "store.json");
    storage.SetProduct("hat", kHat);
    storage.SetCurrency("coins", {{"Stock", "250"}});
    storage.SetValue("version", "2");
    ASSERT_TRUE(storage.Save());
    // The comparison is exact: Currencies comes before Products although the product was set
    // first, the hat's entries keep their order, and a loose value sits beside the two as a
    // top-level member.
    EXPECT_EQ(ReadFile("store.json"),
              R"({"Currencies":{"coins":{"Stock":"250"}},"Products":{"hat":{"Stock":"1","Equipped":"True"}},"version":"2"})");
}

TEST_F(StorageSJSONTest, ReadsBackWhatWasSaved) {
    StorageSJSON& writer = MakeStorage("store.json");
    writer.SetProduct("hat", kHat);
    // Replaces the whole stored object instead of merging into it, so the earlier Equipped entry
    // is gone.
    writer.SetProduct("hat", {{"Stock", "3"}});
    writer.SetValue("version", "2");
    ASSERT_TRUE(writer.Save());

    StorageSJSON& reader = MakeStorage("store.json");
    EXPECT_TRUE(reader.Read());
    // Differs from the player prefs storage, which leaves an absent entry out: here each template
    // key comes back, and a missing one is empty and does not take the template's "True".
    EXPECT_EQ(reader.GetProduct("hat", kHat), (EntryMap{{"Stock", "3"}, {"Equipped", ""}}))
        << "every template key, empty where the stored object lacks it";
    EXPECT_EQ(reader.GetCurrency("hat", kHat), std::nullopt);
    EXPECT_EQ(reader.GetValue("version"), "2");
}

TEST_F(StorageSJSONTest, ReadOfAMissingFileIsFalseAndKeepsTheEmptyRoot) {
    StorageSJSON& storage = MakeStorage("absent.json");
    // Set before the failed Read, so losing it would show that the root had been replaced.
    storage.SetProduct("hat", kHat);
    EXPECT_FALSE(storage.Read());
    EXPECT_EQ(storage.GetProduct("hat", kHat), kHat);
    ASSERT_TRUE(storage.Save());
    EXPECT_NE(ReadFile("absent.json").find("\"Currencies\":{}"), std::string::npos);
}

TEST_F(StorageSJSONTest, AFileWithoutItemMembersFindsNothingAndTakesNewItems) {
    // Products is present but is text, and Currencies is absent. Both must count as "nothing
    // stored", and the later Set calls must still be able to create the objects.
    WriteFile("store.json", R"({"Products": "none", "other": 5})");
    StorageSJSON& storage = MakeStorage("store.json");
    ASSERT_TRUE(storage.Read());
    EXPECT_EQ(storage.GetProduct("hat", kHat), std::nullopt);
    EXPECT_EQ(storage.GetCurrency("coins", {{"Stock", "0"}}), std::nullopt);
    // A number member is returned as its text.
    EXPECT_EQ(storage.GetValue("other"), "5");
    storage.SetCurrency("coins", {{"Stock", "7"}});
    storage.SetProduct("hat", kHat);
    EXPECT_EQ(storage.GetCurrency("coins", {{"Stock", "0"}}), (EntryMap{{"Stock", "7"}}));
    EXPECT_EQ(storage.GetProduct("hat", kHat), kHat);
}

TEST_F(StorageSJSONTest, AnUnreadableFileIsRefusedAndTheRootKept) {
    // The first text does not parse; the next two are valid JSON, but an array and a string cannot
    // serve as the root.
    for (const char* text : {"{not json", "[1, 2]", "\"text\"", ""}) {
        const test::LogCapture log;
        WriteFile("store.json", text);
        StorageSJSON& storage = MakeStorage("store.json");
        storage.SetProduct("hat", kHat);
        EXPECT_FALSE(storage.Read()) << text;
        EXPECT_EQ(storage.GetProduct("hat", kHat), kHat) << text;
        EXPECT_TRUE(log.Contains("does not hold a JSON object")) << text;
    }
}

TEST_F(StorageSJSONTest, ValuesByKey) {
    StorageSJSON& storage = MakeStorage("store.json");
    EXPECT_EQ(storage.GetValue(""), "");
    EXPECT_EQ(storage.GetValue("missing"), std::nullopt);
    // An empty key stores nothing, and looking it up gives empty text, unlike an unknown key,
    // which gives nullopt.
    storage.SetValue("", "ignored");
    EXPECT_EQ(storage.GetValue(""), "");
    storage.SetValue("name", "Zed");
    storage.SetValue("name", "Ann");
    EXPECT_EQ(storage.GetValue("name"), "Ann");
    EXPECT_EQ(storage.GetValue("Products"), "") << "an object member has no text";
}

TEST_F(StorageSJSONTest, InitializeStartsAnEmptyRootAgain) {
    StorageSJSON& storage = MakeStorage("store.json");
    storage.SetProduct("hat", kHat);
    storage.Initialize();
    EXPECT_EQ(storage.GetProduct("hat", kHat), std::nullopt);
    // InstanceRoot parses text without needing a component and gives nullopt when parsing fails.
    EXPECT_EQ(StorageSJSON::InstanceRoot("{\"a\": 1}").value()["a"], 1);
    EXPECT_EQ(StorageSJSON::InstanceRoot("{"), std::nullopt);
}

}  // namespace
