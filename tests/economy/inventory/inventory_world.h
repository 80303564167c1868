#pragma once

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "../store/player_prefs_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/game_inventory.h"
#include "support/remote_values_fixture.h"

namespace test {

// A headless world with a fresh save folder and the built-in remote defaults, in which tests
// start the game's inventory from its catalogue or from a small one of their own, and restart
// the "process" (a new world reading the save file again).
class InventoryWorld : public ::testing::Test {
protected:
    using TovoInventory = ZK::Store::TovoInventory;
    using Definitions = std::vector<ZK::Store::ProductDefinition>;

    InventoryWorld() { RegisterEconomyTypes(); }

    void SetRemote(std::map<std::string, std::string> values) { remote.Set(std::move(values)); }

    // The catalogue's template, instantiated and started.
    TovoInventory& StartCatalogue() { return *test::StartGameInventory(*world); }

    // An inventory on an object of its own, with its storage; not started until the next step.
    TovoInventory& CreateInventory() {
        engine::GameObject* const object = world->CreateGameObject("Inventory");
        auto* const storage = object->AddComponent<KxLib::Store::StoragePlayerPrefs>();
        auto* const inventory = object->AddComponent<TovoInventory>();
        SetField(*inventory, "m_storage", engine::Ref<KxLib::Store::StoragePlayerPrefs>(storage));
        return *inventory;
    }

    template <class V>
    static void SetField(engine::Component& component, const std::string_view name, V value) {
        const engine::TypeInfo* const type = engine::TypeRegistry::Instance().Find(component.TypeName());
        ASSERT_NE(type, nullptr);
        const engine::FieldInfo* const field = type->FindField(name);
        ASSERT_NE(field, nullptr) << name;
        ASSERT_TRUE(field->set(component, std::any(std::move(value)))) << name;
    }

    // The world ends (the singleton saves), the loaded save model is forgotten, a new world
    // begins, reading the same remote values.
    void Restart() {
        remote.Uninstall();
        world.reset();
        FilePlayerPrefs::ResetFilePrefs();
        world = std::make_unique<engine::World>();
        remote.InstallIn(*world);
    }

    static ZK::Store::ProductDefinition Product(std::string id, const int type, const float stock = 0.0F) {
        ZK::Store::ProductDefinition definition;
        definition.id = std::move(id);
        definition.m_type = type;
        definition.stock = stock;
        definition.m_maxStock = 99;
        definition.m_priceDefinitions = {{CurrencyType::virtualCoin, 100.0F}};
        return definition;
    }

    PlayerPrefsFolder prefs;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    ScopedRemoteValues remote{*world};
};

}  // namespace test
