#pragma once

#include <gtest/gtest.h>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

namespace test {

// The game's inventory from its catalogue template, instantiated and started by one frame.
// Null (and a failed expectation) when the template does not load.
inline ZK::Store::TovoInventory* StartGameInventory(engine::World& world) {
    engine::GameObject* const source = world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory");
    EXPECT_NE(source, nullptr);
    if (!source) return nullptr;
    engine::GameObject* const live = world.Instantiate(*source);
    world.Step();
    return live->GetComponent<ZK::Store::TovoInventory>();
}

}  // namespace test
