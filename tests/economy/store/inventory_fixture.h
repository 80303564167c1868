#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/store/inventory.h"
#include "engine/core/world.h"

namespace test {

// A store inventory in a headless world (not stepped yet), with helpers that add items and
// hand back a pointer to them.
class InventoryFixture : public ::testing::Test {
protected:
    KxLib::Store::Product* AddProduct(const std::string& id, const float stock, const bool equipped = false) {
        auto product = std::make_unique<KxLib::Store::Product>(id, "", "", stock);
        product->SetEquipped(equipped);
        KxLib::Store::Product* const added = product.get();
        inventory.AddProduct(std::move(product));
        return added;
    }
    KxLib::Store::Currency* AddCurrency(const std::string& id, const float stock) {
        auto currency = std::make_unique<KxLib::Store::Currency>(id, stock, "");
        KxLib::Store::Currency* const added = currency.get();
        inventory.AddCurrency(std::move(currency));
        return added;
    }

    engine::World world;
    KxLib::Store::Inventory& inventory = *world.CreateGameObject("Inventory")->AddComponent<KxLib::Store::Inventory>();
};

}  // namespace test
