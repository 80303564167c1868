// The skate park as authored: its setting enters a park of the authored streets and modules with
// the authored spawner, cut-scene, skateboard and effects.
#include "track/spawners/bonus_spawn_list.h"
#include "track/spawners/bonus_spawner.h"
#include "skate_park_fixture.h"

namespace test {
namespace {

class SkateParkContent : public SkateParkTest {};

TEST_F(SkateParkContent, TheAuthoredSettingEntersAParkOfItsOwnStreetsAndLeaves) {
    // Takes the authored template and not the fixture's `setting`, whose spawner and street are
    // made in code.
    engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Track/Bonus/SkateParkSetting");
    ASSERT_NE(source, nullptr);
    auto* authored = source->GetComponent<SkateParkBonusSetting>();
    ASSERT_NE(authored, nullptr);
    ASSERT_NE(authored->playerAnimator(), nullptr);
    ASSERT_NE(authored->playerSoundDataBase(), nullptr);
    ASSERT_NE(authored->musicDataBase(), nullptr);
    EXPECT_EQ(authored->speedCurve().keys().size(), 2u);

    rules->ActiveBonus(authored);
    auto* spawner = dynamic_cast<BonusSpawner*>(rules->spawnerInstance());
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->spawnList(), nullptr);
    // A prefix match, which still tells SkateParkList from SkateParkTutorialList. The fixture
    // saves the tutorial as completed, so the first is expected.
    EXPECT_EQ(spawner->spawnList()->gameObject().name().rfind("SkateParkList", 0), 0u) << "tutorial finished";
    // EnterBonus comes at once and the second event at black. The street, skateboard and effects
    // are looked at after that, because they are put in place by then.
    ASSERT_TRUE(StepUntil([this] { return events.heard().size() >= 2; }));
    EXPECT_EQ(path->lastStreet()->streetId(), "SkateParkStreet");
    ASSERT_NE(park(), nullptr);
    EXPECT_NE(park()->skate(), nullptr);
    EXPECT_NE(park()->fistParticles(), nullptr);
    EXPECT_NE(park()->trailRamp(), nullptr);
    ASSERT_TRUE(StepUntil([this] { return Mask() == ReadControls::kAllGestures; })) << "the authored cut-scene ends";
    EXPECT_EQ(spawner->transform().Find("SkateParkIntro"), nullptr);
    EXPECT_FALSE(log.Contains("no intro cut-scene"));

    ASSERT_NE(park(), nullptr);
    // Getting the chest ends the park from here, so the test need not ride to the finish line.
    park()->OnCharacterChestAcquired(std::nullopt);
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); }));
    EXPECT_NE(dynamic_cast<TestSpawner*>(rules->spawnerInstance()), nullptr) << "the run's own spawner is back";
}

TEST_F(SkateParkContent, EveryAuthoredParkListHasStreetsAndModulesEnoughToAlternate) {
    for (const char* path : {"Prefabs/Track/Bonus/SkateParkList", "Prefabs/Track/Bonus/SkateParkTutorialList"}) {
        const engine::GameObject* source = world.resources().LoadTemplate(path);
        ASSERT_NE(source, nullptr) << path;
        // The list is instantiated, so the calls below run on a copy in the world and not on the
        // loaded template.
        auto* list = world.Instantiate(*source)->GetComponent<BonusSpawnList>();
        ASSERT_NE(list, nullptr) << path;
        ASSERT_NE(list->GetStreetAtIndex(0), nullptr) << path;
        const ObstacleModule* first = list->GetNextObstacleBonus();
        ASSERT_NE(first, nullptr) << path;
        // The list remembers its draw: a second call straight after the first must give a
        // different module, which takes at least two modules in the list.
        EXPECT_NE(list->GetNextObstacleBonus(), first) << path;
    }
}

}  // namespace
}  // namespace test
