/*
 * Runs a StoragePlayerPrefs component against the file-backed player prefs and checks the keys it
 * builds, what it writes and what it gives back. A fixture builds one component in a world of its
 * own, next to a prefs folder, and changes its key settings through the type registry. Set calls
 * change the prefs in memory, Save carries them to the file, and ResetFilePrefs forces the next
 * lookup to load that file again. Several tests bypass the component and use FilePlayerPrefs
 * directly, either to seed a state or to see the raw keys.
 */
#include "economy/store/storage_player_prefs.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "economy/register_types.h"
#include "economy/store/currency.h"
#include "economy/store/iap_product.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "player_prefs_folder.h"

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::StoragePlayerPrefs;

class StoragePlayerPrefsTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so the component already exists when the types are
    // registered. The registration matters for SetSetting, which looks the type up in the
    // registry.
    StoragePlayerPrefsTest() { RegisterEconomyTypes(); }

    // Sets a key setting the way a scene does, by field name.
    void SetSetting(const char* field, std::string value) {
        // The parameter is a std::string, so a literal such as "_" is converted before it is
        // wrapped and the std::any holds a std::string, not a const char*.
        const engine::TypeInfo* const type = engine::TypeRegistry::Instance().Get<StoragePlayerPrefs>();
        ASSERT_NE(type, nullptr);
        ASSERT_TRUE(type->FindField(field)->set(storage, std::any(std::move(value))));
    }

    // Declaration order matters: storage is initialised from world, so it must follow it, and
    // prefs is built before both and destroyed after them.
    test::PlayerPrefsFolder prefs;
    engine::World world;
    StoragePlayerPrefs& storage = *world.CreateGameObject("Storage")->AddComponent<StoragePlayerPrefs>();
};

TEST_F(StoragePlayerPrefsTest, SavesARealMoneyProductUnderPrefixIdAndEntryKeys) {
    const KxLib::IAP::IAPProduct removeAds("removeads", "Remove ads", "", 1.0F, KxLib::IAP::IAPType::NonConsumable,
                                           {.googlePlay = "removeads"});
    storage.SetProduct(removeAds.id(), removeAds.Serialize());
    EXPECT_TRUE(storage.Save());
    FilePlayerPrefs::ResetFilePrefs();  // read back from the file
    EXPECT_EQ(FilePlayerPrefs::GetString("prdremoveadsStock", "?"), "1");
    EXPECT_EQ(FilePlayerPrefs::GetString("prdremoveadsEquipped", "?"), "False");
    EXPECT_EQ(FilePlayerPrefs::GetString("prdremoveadsactivationtime", "?"), "0");
    // Three entries make three keys; the product gets no key of its own and no list of ids is
    // stored.
    EXPECT_EQ(FilePlayerPrefs::GetAllKeys().size(), 3U);
}

TEST_F(StoragePlayerPrefsTest, BuildsKeysFromPrefixSeparatorIdAndEntry) {
    const struct {
        const char* separator;
        const char* productKey;
        const char* productEntryKey;
        const char* currencyEntryKey;
    } cases[] = {
        {"", "prdremoveads", "prdremoveadsStock", "crrycoinsStock"},
        {"_", "prd_removeads", "prd_removeads_Stock", "crry_coins_Stock"},
        {"::", "prd::removeads", "prd::removeads::Stock", "crry::coins::Stock"},
    };
    // One component serves all rows, so a changed separator must apply to the very next key. It
    // goes between all parts: "_" gives prd_removeads_Stock, with no trailing separator when there
    // is no entry.
    for (const auto& c : cases) {
        SetSetting("m_separator", c.separator);
        EXPECT_EQ(storage.BuildProductKey("removeads"), c.productKey);
        EXPECT_EQ(storage.BuildProductKey("removeads", "Stock"), c.productEntryKey);
        EXPECT_EQ(storage.BuildCurrencyKey("coins", "Stock"), c.currencyEntryKey);
    }
    // The last row left "::" behind, which would otherwise show up in the keys below.
    SetSetting("m_separator", "");
    SetSetting("m_productPrefix", "item");
    SetSetting("m_currencyPrefix", "money");
    EXPECT_EQ(storage.BuildProductKey("hat", "Equipped"), "itemhatEquipped");
    EXPECT_EQ(storage.BuildCurrencyKey("coins"), "moneycoins");
}

TEST_F(StoragePlayerPrefsTest, BuildsTheKeysOfAMapSkippingEmptyKeys) {
    // Only an empty key is dropped here. "Equipped" has an empty value and still gets its key,
    // unlike in SetProduct, which skips such an entry.
    const EntryMap map{{"Stock", "1"}, {"", "x"}, {"Equipped", ""}};
    EXPECT_EQ(storage.BuildProductKey("hat", map), (std::vector<std::string>{"prdhatStock", "prdhatEquipped"}));
    EXPECT_EQ(storage.BuildCurrencyKey("coins", map), (std::vector<std::string>{"crrycoinsStock", "crrycoinsEquipped"}));
}

TEST_F(StoragePlayerPrefsTest, CurrenciesAndProductsReachTheFileTogetherAtTheNextSave) {
    storage.SetProduct("hat", {{"Stock", "1"}});
    storage.SetCurrency("coins", {{"Stock", "250"}});
    // Set calls must not touch the file; until Save the new keys exist only as unsaved changes.
    EXPECT_EQ(prefs.SaveFileText().find("crrycoinsStock"), std::string::npos);
    EXPECT_EQ(prefs.SaveFileText().find("prdhatStock"), std::string::npos);
    EXPECT_TRUE(FilePlayerPrefs::HasUnsavedChanges());
    EXPECT_TRUE(storage.Save());
    const std::string saved = prefs.SaveFileText();
    EXPECT_NE(saved.find("crrycoinsStock"), std::string::npos);
    EXPECT_NE(saved.find("prdhatStock"), std::string::npos);
}

TEST_F(StoragePlayerPrefsTest, EntriesWithAnEmptyKeyOrValueAreNotWritten) {
    // Seeded first so that a skipped entry can be told from one that was erased or overwritten
    // with empty text.
    FilePlayerPrefs::SetString("prdhatEquipped", "True");
    storage.SetProduct("hat", {{"Stock", "2"}, {"Equipped", ""}, {"", "x"}});
    EXPECT_EQ(FilePlayerPrefs::GetString("prdhatEquipped", "?"), "True");
    EXPECT_EQ(FilePlayerPrefs::GetString("prdhatStock", "?"), "2");
    // "prdhat" is the key that the entry with the empty key would have produced: prefix, id and
    // nothing after it.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("prdhat"));
}

TEST_F(StoragePlayerPrefsTest, GetReturnsOnlyStoredEntriesWithTemplateValuesForEmptyOrNonTextOnes) {
    const EntryMap entryTemplate{{"Stock", "0"}, {"Equipped", "False"}, {"activationtime", "0"}, {"", "x"}};
    EXPECT_EQ(storage.GetProduct("hat", entryTemplate), std::nullopt) << "nothing stored";

    FilePlayerPrefs::SetString("prdhatStock", "3");
    // The template names the keys to look up, but its values do not fill in for entries that are
    // absent, so Equipped and activationtime stay out.
    EXPECT_EQ(storage.GetProduct("hat", entryTemplate), (EntryMap{{"Stock", "3"}}));

    FilePlayerPrefs::SetString("prdhatEquipped", "");
    // Stored as an integer, not as text, so the lookup below yields the template's "0" and not
    // "5". The key does exist, which is why the entry is returned at all.
    FilePlayerPrefs::SetInt("prdhatactivationtime", 5);
    EXPECT_EQ(storage.GetProduct("hat", entryTemplate),
              (EntryMap{{"Stock", "3"}, {"Equipped", "False"}, {"activationtime", "0"}}));
    EXPECT_EQ(storage.GetCurrency("hat", entryTemplate), std::nullopt) << "currencies have their own prefix";
}

TEST_F(StoragePlayerPrefsTest, ItemsLoadBackThroughTheirOwnMapAsTemplate) {
    KxLib::Store::Currency coins("coins", 1200.0F, "Coins");
    storage.SetCurrency(coins.id(), coins.Serialize());
    ASSERT_TRUE(storage.Save());
    FilePlayerPrefs::ResetFilePrefs();
    KxLib::Store::Currency loaded("coins", 0.0F, "Coins");
    // The item's own serialized map supplies the entry names, so the caller needs no separate
    // list. Its stock of 0 must give way to the stored 1200.
    const std::optional<EntryMap> map = storage.GetCurrency(loaded.id(), loaded.Serialize());
    ASSERT_TRUE(map.has_value());
    EXPECT_TRUE(loaded.Deserialize(&*map));
    EXPECT_EQ(loaded.stock(), 1200.0F);
    // GetCurrency above found its value after the reset without a Read before it; Read still has
    // to report success.
    EXPECT_TRUE(storage.Read());
}

}  // namespace
