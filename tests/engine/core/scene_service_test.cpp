/*
 * Checks a per-world slot that holds at most one current component of a type. Find fills the slot
 * from the world's active objects, Register overwrites it, and Claim takes it only if no other
 * live component holds it. Several worlds are used to show that the slots don't affect each other.
 */
#include "engine/core/scene_service.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace {

class Keeper : public engine::Component {
    ENGINE_COMPONENT(Keeper)
};

using Service = engine::SceneService<Keeper>;

Keeper& AddKeeper(engine::World& world) { return *world.CreateGameObject("Keeper")->AddComponent<Keeper>(); }

TEST(SceneService, FindRegistersTheFirstActiveOneOfTheAskedWorldOnly) {
    engine::World first;
    engine::World second;
    Keeper& inFirst = AddKeeper(first);
    AddKeeper(first);
    // Adding a component doesn't register it; the slot stays empty until the Find below, whose
    // result Current then reports.
    EXPECT_EQ(Service::Current(first), nullptr);
    EXPECT_EQ(Service::Find(first), &inFirst);
    EXPECT_EQ(Service::Current(first), &inFirst);
    EXPECT_EQ(Service::Find(second), nullptr) << "another world's one never answers";
}

TEST(SceneService, CurrentOfThisWorldFollowsRegisterAndUnregister) {
    engine::World world;
    Keeper& older = AddKeeper(world);
    Keeper& newer = AddKeeper(world);
    Service::Register(older);
    Service::Register(newer);
    EXPECT_EQ(Service::Current(world), &newer);
    // The older one lost the slot when the newer registered, so its late unregister must not clear
    // its successor.
    Service::Unregister(older);
    EXPECT_EQ(Service::Current(world), &newer) << "only the registered one unregisters";
    Service::Unregister(newer);
    EXPECT_EQ(Service::Current(world), nullptr);
}

TEST(SceneService, FirstWinsPerWorldAndAGoneOneLeavesTheSlotFree) {
    engine::World first;
    engine::World second;
    Keeper& winner = AddKeeper(first);
    Keeper& later = AddKeeper(first);
    EXPECT_TRUE(Service::Claim(winner));
    // Claiming again as the holder still succeeds, so a repeated claim is harmless to the winner.
    EXPECT_TRUE(Service::Claim(winner));
    EXPECT_FALSE(Service::Claim(later));
    EXPECT_TRUE(Service::Claim(AddKeeper(second))) << "each world has its own first";
    // The winner never unregisters here; its destruction alone must free the slot for the later
    // one.
    first.DestroyImmediate(&winner.gameObject());
    EXPECT_TRUE(Service::Claim(later));
}

}  // namespace
