/*
 * Builds the world that the board tests share, adding an inventory, a registry of board templates
 * and both board handlers to the pickups fixture. Tests send a double tap, a pickup or a contact
 * through Messenger, then read the worn board, the recorded events and the collision count. The
 * obstacle helpers keep the record on a root and the collider on its child, and the contact helper
 * depends on that shape.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/register_types.h"
#include "run/boards/board.h"
#include "run/boards/common_board_handler.h"
#include "run/boards/super_board_handler.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/registry/prefab_manager.h"
#include "../pickups/pickups_fixture.h"
#include "../support/event_log.h"

namespace test {

// A runner with both board handlers, the game's track registry (its board templates) and the
// game's inventory with a few board consumables.
class BoardsTest : public PickupsTest {
protected:
    // The two times differ, so a timer value shows which handler set it.
    static constexpr float kBoardTime = 2.0f;
    static constexpr float kSuperBoardTime = 3.0f;
    static constexpr float kRadius = 10.0f;

    BoardsTest() {
        RegisterEconomyTypes();
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
        registry = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Track/TrackRegistry"))->GetComponent<PrefabManager>();
        // Both new objects get a frame before the inventory instance is fetched and the registry
        // is handed to the handlers.
        Steps(1);
        inventory = ZK::Store::TovoInventory::Instance();
        boards()->SetStock(3.0f);
        common = Add<ZK::CommonBoardHandler>();
        common->Initialize(kBoardTime, kRadius, registry);
        super = Add<ZK::SuperBoardHandler>();
        super->Initialize(kSuperBoardTime, kRadius, registry);
        using P = TovoEvent::PowerUpEvents;
        // The first entry spells out std::pair so that the list's element type can be deduced; the
        // braced entries after it convert to that type.
        for (const auto& [id, name] : {std::pair{P::BoardEquipped, "BoardEquipped"}, {P::BoardOver, "BoardOver"},
                                       {P::SuperBoardEquipped, "SuperBoardEquipped"}}) {
            events.Watch(id, name);
        }
        const auto collision = Callback<engine::Collision>::Bind(this, [this](const engine::Collision&) { ++boardCollisions; });
        Messenger::AddListener(P::BoardCollision, collision);
        // Kept because the destructor needs the callback again to remove the listener.
        m_collision = collision;
        Steps(1);
    }
    // The callback captures this fixture, so it must leave the Messenger before the fixture goes.
    ~BoardsTest() override { Messenger::RemoveListener(TovoEvent::PowerUpEvents::BoardCollision, m_collision); }

    ZK::Store::TovoConsumableProduct* boards() const { return inventory->GetConsumableProduct(ConsumableType::Board); }
    // One instance serves both handlers, so this returns a super board as well as a common one,
    // and null when none is worn.
    Board* worn() { return ZK::BoardHandler::boardInstance(world); }
    void DoubleTap() { Messenger::Broadcast<>(TovoEvent::InputEvents::UseBoard); }
    void PickUpSuperBoard() {
        engine::GameObject* pickup = world.CreateGameObject("SuperBoardPickup");
        // The event alone puts the board on; no contact with the pickup is simulated.
        Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::SuperBoard, pickup->AddComponent<Collectable>());
    }
    // An obstacle box in front of the runner: its collider on a child, the record on the root.
    ObstacleController* Obstacle(const std::string& name, const engine::Vector3& at, bool indestructible = false,
                                 const char* layer = "Obstacle") {
        engine::GameObject* root = world.CreateGameObject(name);
        root->transform().SetPosition(at);
        ObstacleController* obstacle = root->AddComponent<ObstacleController>();
        if (indestructible) SetIndestructible(*obstacle);
        Box(name + "Body", {0, 1, 0}, {2, 2, 1}, layer, &root->transform());
        return obstacle;
    }
    // A straight respawn line from a to b (world points) for the obstacle.
    void RespawnLine(ObstacleController& obstacle, const engine::Vector3& a, const engine::Vector3& b) {
        auto* line = world.CreateGameObject("respawn")->AddComponent<engine::BezierSplineComponent>();
        // Inner control points at one and two thirds keep the cubic straight and evenly paced:
        // from z 0 to z 30 they lie at 10 and 20.
        line->SetSpline(*engine::BezierSpline::Create({a, a + (b - a) / 3.0f, a + 2.0f * (b - a) / 3.0f, b}));
        const engine::FieldInfo* field = engine::TypeRegistry::Instance().Get<ObstacleController>()->FindField("m_respawnPath");
        field->set(obstacle, std::any(engine::Ref<engine::BezierSplineComponent>(line)));
    }
    static void SetIndestructible(ObstacleController& obstacle) {
        // The field is found by its name as a string, so renaming it in ObstacleController must be
        // matched here.
        const engine::FieldInfo* field = engine::TypeRegistry::Instance().Get<ObstacleController>()->FindField("m_indestructible");
        field->set(obstacle, std::any(true));
    }
    // The runner's front or side contact with the obstacle's body.
    static engine::Collision HitOn(const ObstacleController& obstacle) {
        engine::Collision hit;
        hit.collider = obstacle.gameObject().GetComponentInChildren<engine::Collider>();
        // The contact names the child body, not the root, so a handler has to look up the
        // hierarchy to reach the ObstacleController.
        hit.gameObject = &hit.collider->gameObject();
        return hit;
    }

    PrefabManager* registry = nullptr;
    ZK::Store::TovoInventory* inventory = nullptr;
    ZK::CommonBoardHandler* common = nullptr;
    ZK::SuperBoardHandler* super = nullptr;
    EventLog events;
    int boardCollisions = 0;

private:
    Callback<engine::Collision> m_collision = Callback<engine::Collision>::Bind(this, [](const engine::Collision&) {});
};

}  // namespace test
