/*
 * Checks that a SerializableDictionary survives being stored as two parallel lists.
 * OnBeforeSerialize fills keys and values from the entries, and OnAfterDeserialize rebuilds the
 * entries from the lists, returning an error text or nullopt. The first tests call the pair
 * directly; the fixture goes through a JSON template, where the loader makes the restoring call
 * and logs its error.
 */
#include "foundation/util/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"
#include "util_world.h"

namespace {

using Prices = SerializableDictionary<std::string, int>;

// Holds the dictionary as a described field so that a template can fill it. The JSON refers to the
// component by the registered name, not the class name.
class PriceTable : public engine::Component {
    ENGINE_COMPONENT_NAMED(PriceTable, "DictionaryPriceTable")
public:
    Prices prices;
    static void Describe(engine::TypeBuilder<PriceTable>& type) { type.Field("prices", &PriceTable::prices); }
};

TEST(SerializableDictionary, TheListsCarryTheEntriesThereAndBack) {
    Prices saved;
    saved["board"] = 500;
    saved["magnet"] = 250;
    saved.OnBeforeSerialize();
    ASSERT_EQ(saved.keys.size(), 2u);
    ASSERT_EQ(saved.values.size(), 2u);
    // The map has no fixed order, so keys are matched with values by position instead of being
    // compared with a literal list.
    for (std::size_t i = 0; i < saved.keys.size(); ++i) EXPECT_EQ(saved.at(saved.keys[i]), saved.values[i]);

    Prices restored;
    // An entry from before the restore must vanish, or the comparison at the end fails.
    restored["stale"] = 1;
    restored.keys = saved.keys;
    restored.values = saved.values;
    EXPECT_EQ(restored.OnAfterDeserialize(), std::nullopt);
    using Entries = std::unordered_map<std::string, int>;
    // Compares the entries alone, through the map base, leaving the two lists out.
    EXPECT_EQ(static_cast<const Entries&>(restored), static_cast<const Entries&>(saved));
}

TEST(SerializableDictionary, DifferentListLengthsRestoreNothing) {
    Prices dictionary;
    dictionary["stale"] = 1;
    dictionary.keys = {"a", "b", "c"};
    dictionary.values = {1, 2};
    EXPECT_EQ(dictionary.OnAfterDeserialize(),
              "there are 3 keys and 2 values after deserialization. Make sure that both key and value types are "
              "serializable.");
    // Neither the two complete pairs nor the stale entry remain.
    EXPECT_TRUE(dictionary.empty());
}

TEST(SerializableDictionary, ARepeatedKeyKeepsTheFirstValueAndReportsIt) {
    Prices dictionary;
    dictionary.keys = {"a", "b", "a", "c"};
    dictionary.values = {1, 2, 3, 4};
    // The number is the zero-based position of the repeat. Reading goes on after it, so "c" still
    // arrives and three entries result from four keys.
    EXPECT_EQ(dictionary.OnAfterDeserialize(), "key 2 repeats an earlier key after deserialization; the first value is kept.");
    EXPECT_EQ(dictionary.size(), 3u);
    EXPECT_EQ(dictionary.at("a"), 1);
    EXPECT_EQ(dictionary.at("c"), 4);
}

class DictionaryTemplates : public util_test::UtilWorld {
protected:
    DictionaryTemplates() { engine::RegisterComponent<PriceTable>(); }

    // Takes the JSON text of the prices field and returns a pointer into the loaded template, or
    // null if loading fails.
    Prices* Load(const std::string& fields) {
        data.Write("Prefabs/Shop.json",
                   R"({"name": "Shop", "components": [{"type": "DictionaryPriceTable", "fields": {"prices": )" + fields +
                       "}}]}");
        engine::GameObject* root = world.resources().LoadTemplate("Prefabs/Shop");
        return root ? &root->GetComponent<PriceTable>()->prices : nullptr;
    }

    test::DataFolder data;
    test::LogCapture log;
};

TEST_F(DictionaryTemplates, ATemplateRestoresTheEntriesFromItsLists) {
    Prices* prices = Load(R"({"keys": ["board", "magnet"], "values": [500, 250]})");
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->at("board"), 500);
    EXPECT_EQ(prices->at("magnet"), 250);
    // An instance made from the template must carry the restored entries too.
    EXPECT_EQ(world.Instantiate(*world.resources().LoadTemplate("Prefabs/Shop"))->GetComponent<PriceTable>()->prices.at("magnet"), 250);
}

TEST_F(DictionaryTemplates, ARestoreErrorIsLoggedAndTheTemplateStillLoads) {
    Prices* prices = Load(R"({"keys": ["a", "b", "c"], "values": [1, 2]})");
    ASSERT_NE(prices, nullptr);
    EXPECT_TRUE(prices->empty());
    EXPECT_TRUE(log.Contains("there are 3 keys and 2 values after deserialization."));
}

}  // namespace
