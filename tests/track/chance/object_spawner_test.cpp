/*
 * Exercises spawner assets, the placed copies made from them and the helper components that build
 * them. An asset holds a local pose and what to spawn; instantiating it against a parent gives a
 * copy with a world pose, which the caller then drives by asking for an answer from the runner's
 * distance and calling spawn or despawn itself. The chance variant also settles its draw when the
 * copy is made. The fixture supplies a seeded world, a runner and a parent that is both moved and
 * turned, so local and world poses cannot be confused.
 */
#include "track/chance/object_spawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "support/log_capture.h"
#include "track/chance/chance_object_spawner.h"
#include "track/chance/object_spawner_helper.h"
#include "track/register_types.h"
#include "track/spawners/spawnable.h"

namespace {

class ObjectSpawnerTest : public ::testing::Test {
protected:
    ObjectSpawnerTest() {
        RegisterTrackTypes();
        world.random().InitState(9);
        runner = world.CreateGameObject("Runner");
        parent = world.CreateGameObject("Parent");
        parent->transform().SetPosition({0.0f, 0.0f, 100.0f});
        // A quarter turn about y maps local z onto world x. A local (0, 0, 10) therefore ends at
        // world (10, 0, 100).
        parent->transform().SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    }
    Spawnable* Template(const char* name, float spawnDistance = 50.0f) {
        auto* spawnable = world.CreateTemplateObject(name)->AddComponent<Spawnable>();
        spawnable->SetSpawnDistance(spawnDistance);
        return spawnable;
    }

    engine::World world;
    engine::GameObject* runner = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(ObjectSpawnerTest, TheCopyIsPlacedByTheParentAndAnswersSpawnAndDespawnByDistance) {
    ObjectSpawner asset;
    // Asked before Init, the asset has no object to spawn and must still give an answer.
    EXPECT_EQ(asset.UpdateDistance(runner->transform()), ObjectSpawner::kNothing) << "nothing to spawn";
    asset.Init(Template("Crate"), {0.0f, 0.0f, 10.0f}, engine::Quat::identity);
    const std::unique_ptr<ObjectSpawner> copy = asset.Instantiate(parent->transform());
    EXPECT_NEAR(copy->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(copy->position().z, 100.0f, 1e-4f);
    EXPECT_EQ(asset.position(), engine::Vector3(0.0f, 0.0f, 10.0f)) << "the asset keeps its local pose";

    const struct {
        float runnerZ;
        // The copy is at (10, 0, 100) and the spawn distance is 50. The runner is about 100.5,
        // 49.0 and 10 away in the three rows. The third still answers kSpawnNow because asking
        // does not spawn.
        int answer;
    } far[] = {{0.0f, ObjectSpawner::kNothing}, {52.0f, ObjectSpawner::kSpawnNow}, {100.0f, ObjectSpawner::kSpawnNow}};
    for (const auto& c : far) {
        runner->transform().SetPosition({0.0f, 0.0f, c.runnerZ});
        EXPECT_EQ(copy->UpdateDistance(runner->transform()), c.answer) << c.runnerZ;
    }
    copy->Spawn(nullptr);
    ASSERT_NE(copy->lastSpawned(), nullptr);
    EXPECT_EQ(copy->lastSpawned()->transform().position(), copy->position());
    // The runner has not moved since the last row. The answer changes because an instance now
    // exists and is in range.
    EXPECT_EQ(copy->UpdateDistance(runner->transform()), ObjectSpawner::kNothing);
    runner->transform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(copy->UpdateDistance(runner->transform()), ObjectSpawner::kDespawnNow);
    // Moves the instance next to the runner while the copy's own position stays about 100.5 away.
    // A distance taken to the copy would still answer kDespawnNow.
    copy->lastSpawned()->transform().SetPosition({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(copy->UpdateDistance(runner->transform()), ObjectSpawner::kNothing) << "measured to the instance";

    copy->Despawn();
    world.Step();
    EXPECT_EQ(copy->lastSpawned(), nullptr);
    // After a despawn the answer is kCleared and not kNothing, so a caller can tell a finished
    // spawner from an idle one.
    EXPECT_EQ(copy->UpdateDistance(runner->transform()), ObjectSpawner::kCleared);
}

TEST_F(ObjectSpawnerTest, AChanceCopyTakesRunningTotalsAndDrawsWhileTheAssetKeepsItsWeights) {
    Spawnable* a = Template("A");
    Spawnable* b = Template("B");
    Spawnable* c = Template("C");
    ChanceObjectSpawner asset;
    // The running totals are 1, 1 + 0 = 1 and 1 + 3 = 4. B's total equals A's, which leaves it an
    // empty range that no draw should hit.
    asset.Init({{a, 1.0f}, {b, 0.0f}, {c, 3.0f}}, {0.0f, 0.0f, 5.0f}, engine::Quat::identity);
    EXPECT_EQ(asset.objectToSpawn(), nullptr);
    int drawnA = 0;
    int drawnC = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::unique_ptr<ObjectSpawner> copy = asset.Instantiate(parent->transform());
        // The static cast relies on the copy having the asset's own type, which a later test
        // checks with a dynamic cast.
        const auto& list = *static_cast<const ChanceObjectSpawner&>(*copy).objectsToSpawnList();
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].spawnChance, 1.0f);
        EXPECT_EQ(list[1].spawnChance, 1.0f);
        EXPECT_EQ(list[2].spawnChance, 4.0f);
        EXPECT_NE(copy->objectToSpawn(), b);
        drawnA += copy->objectToSpawn() == a;
        drawnC += copy->objectToSpawn() == c;
        if (HasFailure()) break;
    }
    // A owns 1 of the total 4, hence 0.25. The deviation over 2000 draws is about 0.0097, so 0.03
    // is roughly three of them.
    EXPECT_NEAR(drawnA / 2000.0, 0.25, 0.03);
    // The two counts add up to every draw, so no copy was left without an object.
    EXPECT_EQ(drawnA + drawnC, 2000);
    const auto& source = *asset.objectsToSpawnList();
    // Summing in the asset itself would turn 1, 1, 4 into 1, 2, 6 at the second copy and shift the
    // odds with each one.
    EXPECT_EQ(source[2].spawnChance, 3.0f) << "the asset's weights are unchanged";
}

TEST_F(ObjectSpawnerTest, TheDefaultInitOfAChanceSpawnerWarnsAndDropsTheList) {
    test::LogCapture log;
    Spawnable* a = Template("A");
    CollectableSpawner asset;
    asset.Init(std::vector<SpawnableWithChance>{{a, 1.0f}}, {}, engine::Quat::identity);
    // The single-template Init comes second on purpose: it has to discard the list set just above,
    // not merely leave it unset.
    asset.Init(a, {1.0f, 2.0f, 3.0f}, engine::Quat::identity);
    EXPECT_FALSE(asset.objectsToSpawnList().has_value());
    EXPECT_TRUE(log.Contains("Initialized ChanceObjectSpawner with default Init! This will work as a normal "
                             "ObjectSpawner! You probably don't want that."));
    const std::unique_ptr<ObjectSpawner> copy = asset.Instantiate(parent->transform());
    // With the list gone there is no draw, and the copy takes the single template.
    EXPECT_EQ(copy->objectToSpawn(), a);
    EXPECT_NE(dynamic_cast<CollectableSpawner*>(copy.get()), nullptr) << "a copy of its own type";
}

TEST_F(ObjectSpawnerTest, HelpersMakeSpawnersFromTheirLocalPose) {
    Spawnable* a = Template("A");
    engine::GameObject* object = world.CreateGameObject("Helper");
    object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    auto* plain = object->AddComponent<ObjectSpawnerHelper>();
    plain->SetToSpawn(a);
    const std::unique_ptr<ObjectSpawner> spawner = plain->CreateSpawner();
    EXPECT_EQ(spawner->objectToSpawn(), a);
    // The parent stands at z 100 and is turned, so a world position would differ from these local
    // numbers.
    EXPECT_EQ(spawner->position(), engine::Vector3(1.0f, 2.0f, 3.0f));

    auto* chance = world.CreateGameObject("ChanceHelper")->AddComponent<ChanceObjectSpawnerHelper>();
    chance->SetObjectsToSpawn({{a, 2.0f}});
    const std::unique_ptr<ObjectSpawner> made = chance->CreateSpawner();
    // CreateSpawner returns the base type. The cast gives null for a plain spawner, so the assert
    // has to come before the list is read.
    const auto* chanceSpawner = dynamic_cast<const ChanceObjectSpawner*>(made.get());
    ASSERT_NE(chanceSpawner, nullptr);
    ASSERT_TRUE(chanceSpawner->objectsToSpawnList().has_value());
    EXPECT_EQ(chanceSpawner->objectsToSpawnList()->size(), 1u);
}

}  // namespace
