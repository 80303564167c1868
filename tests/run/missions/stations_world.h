#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "economy/inventory/inventory_world.h"
#include "engine/core/random.h"
#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/customization_part.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/missions/register_station_types.h"
#include "run/missions/tovo_station.h"
#include "support/data_folder.h"

namespace test {

// One prize of a station template written by a test.
struct StationPrize {
    std::string storeId;
    int quantity = 1;
    float chance = 1.0f;
};

// A headless world with a fresh save folder, a data folder of station templates written by the
// test and a small inventory: two currencies, two boards owned at most once, a consumable and
// two parts of one outfit set.
class StationsWorld : public InventoryWorld {
protected:
    using Prize = StationPrize;

    StationsWorld() {
        RegisterStationTypes();
        world->random().InitState(7);
    }

    // "TovoStations/<id>" with the prizes in order, each on an inactive child object.
    void WriteStation(const std::string& id, const std::vector<Prize>& prizes, const float globalChance = 1.0f,
                      const CharacterCustomizationSet set = CharacterCustomizationSet::None,
                      const CustomizationPart part = CustomizationPart::H) const {
        nlohmann::json elements = nlohmann::json::array();
        nlohmann::json children = nlohmann::json::array();
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            const std::string name = "Prize" + std::to_string(i);
            elements.push_back({{"m_gameObject", {{"ref", name}}}, {"m_chance", prizes[i].chance}});
            children.push_back({{"name", name},
                                {"active", false},
                                {"components",
                                 {{{"type", "TovoPrize"},
                                   {"fields",
                                    {{"m_storeId", prizes[i].storeId},
                                     {"m_quantity", prizes[i].quantity},
                                     {"m_gObject", {{"ref", name}}}}}}}}});
        }
        const nlohmann::json station = {
            {"name", id},
            {"components",
             {{{"type", "TovoStation"},
               {"fields",
                {{"m_tovoStationNumber", 1},
                 {"m_tovoStationName", "title_" + id},
                 {"m_tovoStationId", id},
                 {"m_prizes", {{"m_globalChance", globalChance}, {"m_elements", elements}}},
                 {"m_setPartPrize",
                  {{"characterCustomSet", static_cast<int>(set)}, {"customizationPart", static_cast<int>(part)}}}}}}}},
            {"children", children}};
        data.Write("TovoStations/" + id + ".json", station.dump());
    }

    // The small inventory, started.
    TovoInventory& StartInventory() {
        TovoInventory& inventory = CreateInventory();
        SetField(inventory, "m_currency",
                 std::vector<ZK::Store::CurrencyDefinition>{{CurrencyType::virtualCoin, "virtualCoin", 0.0f, "coins"},
                                                            {CurrencyType::premiumCoin, "premiumCoin", 0.0f, "gems"}});
        SetField(inventory, "m_boards", Definitions{Once("boardTiki", 1), Once("boardSoda", 3)});
        SetField(inventory, "m_consumables", Definitions{Product("csmStartBoost", 0)});
        SetField(inventory, "m_charactersCustomizationHead", Definitions{SetPart("H017")});
        SetField(inventory, "m_charactersCustomizationBoots", Definitions{SetPart("B017")});
        world->Step();
        return inventory;
    }

    static ZK::Store::ProductDefinition Once(std::string id, const int type) {
        ZK::Store::ProductDefinition definition = Product(std::move(id), type);
        definition.m_maxStock = 1;
        return definition;
    }
    static ZK::Store::ProductDefinition SetPart(std::string id) {
        ZK::Store::ProductDefinition definition = Once(std::move(id), 18);
        definition.set = static_cast<int>(CharacterCustomizationSet::Tusko);
        definition.characterType = 63;
        definition.customizationPart = static_cast<int>(std::string("HCLB").find(definition.id[0]));
        return definition;
    }

    // The int saved in the store; the default when missing.
    static int Saved(const std::string& key, const int missing = -99) { return FilePlayerPrefs::GetInt(key, missing); }
    static std::string Key(const std::string& what, const std::string& id) { return "TovoStationData_" + id + "_" + what; }

    DataFolder data;
};

}  // namespace test
