/*
 * Tests the rules common to all races on a field of three: spawning, ranking, finishing, leaving
 * and the price of a collision. The fixture builds the world, the session and the rules, and hands
 * out records and runners by player index, 0 being the local player and the others bots unless the
 * host role makes all three bots. Tests act on the rules by direct calls or by broadcasting the
 * collision messages they listen to, step frames where the effect needs them, and read the result
 * from records and named speed multipliers. Derived fixtures choose role and contact template
 * before the base SetUp, which builds the race from them.
 */
#include "race/rules/multiplayer_game_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "character/armature/character_armature.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "race/pickups/bubble.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "race_fixture.h"
#include "track/obstacles/obstacle_controller.h"
#include "character/customization/character_customization.h"
#include "race/runner/multiplayer_character_collision_handler.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"

namespace {

using test::RaceTest;

TEST_F(RaceTest, PlayerIndexesStartInLanesLeftMiddleRightAtTheStart) {
    for (int index = 0; index < 3; ++index) {
        const ZorvikCharacter* const runner = Runner(index);
        ASSERT_NE(runner, nullptr) << index;
        // Lanes are numbered from -1 to 1 and lie 3 units apart, so index 0 starts in lane -1 at x
        // = -3 and index 2 in lane 1 at x = 3.
        EXPECT_FLOAT_EQ(runner->currentLane(), static_cast<float>(index - 1)) << index;
        EXPECT_NEAR(runner->transform().position().x, 3.0f * static_cast<float>(index - 1), 1e-3f) << index;
        EXPECT_NEAR(runner->transform().position().z, 0.0f, 1e-3f) << index;
    }
}

TEST_F(RaceTest, EachRunnerCarriesItsCrashMultiplierAndOnlyTheLocalRecordIsInitialized) {
    for (int index = 0; index < 3; ++index) {
        const auto record = Record(index);
        const ZorvikCharacter* const runner = Runner(index);
        ASSERT_NE(runner, nullptr);
        // Multipliers are looked up by name, a fixed prefix followed by the player's id. This one
        // exists from the spawn on but rests until a crash arms it.
        const auto* link = MultiplayerSpeedMultiplier::FindSpeedMultiplier(
            runner->gameObject(), "collisionSpeedMultiplier" + record->id());
        ASSERT_NE(link, nullptr) << index;
        EXPECT_FALSE(link->boostActive());
        EXPECT_NE(runner->input(), nullptr) << "the local player and the host's bots are steered";
        const auto* const customization = runner->gameObject().GetComponentInChildren<ZK::CharacterCustomization>(true);
        ASSERT_NE(customization, nullptr);
        EXPECT_EQ(customization->customizationForce(), record->playerCustomizationSettings());
    }
    EXPECT_EQ(rules->character(), rules->RunnerOfId("playerLocal"));
    // A record that has a runner already is not spawned twice.
    rules->SpawnCharacters();
    EXPECT_EQ(rules->runners().size(), 3u);
}

TEST_F(RaceTest, TheLoadCommandSpawnsTheRunnersOnlyOnceTheMapHasLoadedAdditively) {
    // The fixture has already spawned the runners. Taking them away first makes those that the
    // load command brings recognizable; the records stay in the session, so they can be spawned
    // again.
    for (int index = 0; index < 3; ++index) rules->OnPlayerDisconnectedEvent(Record(index));
    Steps(1);
    ASSERT_TRUE(rules->runners().empty());
    session->networkGameInfo().SetMapName("RunnerStreet3Lanes");
    rules->OnCommandReceived(static_cast<std::uint8_t>(MultiplayerGameRules::Command::LoadGameMap));
    EXPECT_TRUE(rules->runners().empty()) << "the map loads in the background first";
    bool spawnedBeforeTheLoad = false;
    for (int frame = 0; frame < 10 && rules->runners().empty(); ++frame) {
        Steps(1);
        const engine::Scene* const map = world.GetSceneByName("RunnerStreet3Lanes");
        // Gathered over the frames, so a runner that appears even one frame before the map is
        // loaded is not missed. A scene that does not exist yet counts as not loaded.
        spawnedBeforeTheLoad |= !rules->runners().empty() && !(map && map->isLoaded());
    }
    EXPECT_FALSE(spawnedBeforeTheLoad);
    EXPECT_EQ(rules->runners().size(), 3u);
    EXPECT_NE(rules->gameObject().GetComponent<MultiplayerGameRules>(), nullptr) << "the race scene stays";
}

TEST_F(RaceTest, CommandsOtherThanLoadAreIgnored) {
    for (int index = 0; index < 3; ++index) rules->OnPlayerDisconnectedEvent(Record(index));
    // The steps after this value, which is not the load command, leave time for a wrongly started
    // load to bring runners.
    rules->OnCommandReceived(7);
    Steps(3);
    EXPECT_TRUE(rules->runners().empty());
}

struct RankCase {
    const char* name;
    std::array<float, 3> distances;
    // The index that crosses the line first, at its distance, before the others are ranked.
    std::optional<int> finisher;
    // Places count from zero, so 0 is the leader, and runners level with each other share a place.
    std::array<int, 3> places;
};

class RaceRanking : public RaceTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RaceRanking, PlacesFollowDistanceAndFinishers) {
    const RankCase& c = GetParam();
    GoInGame();
    for (int index = 0; index < 3; ++index) Runner(index)->SetCurrentDistance(c.distances[index]);
    // The crossing comes before the step that ranks the others, so the finisher's place is already
    // fixed when they are placed behind it.
    if (c.finisher) rules->OnFinishLineCrossed(Runner(*c.finisher));
    Steps(1);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(Record(index)->playerPosition(), c.places[index]) << index;
}

// A place is the number of finishers plus the number of racing runners strictly further ahead.
// With distances 100, 900 and 500 and index 0 finished, 900 gets 1 + 0 = 1 and 500 gets 1 + 1 = 2,
// although the finisher has the shortest distance.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceRanking,
    ::testing::Values(RankCase{"TiesSharePlaceZero", {10, 10, 10}, std::nullopt, {0, 0, 0}},
                      RankCase{"TwoUnitsAheadOfATie", {12, 10, 10}, std::nullopt, {0, 1, 1}},
                      RankCase{"StrictOrder", {10, 20, 30}, std::nullopt, {2, 1, 0}},
                      RankCase{"FinisherKeepsZeroLeaderOfTheRestIsOne", {100, 900, 500}, 0, {0, 1, 2}},
                      RankCase{"TieBehindAFinisher", {100, 400, 400}, 0, {0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceTest, NoRankingBeforeTheRaceIsInGame) {
    SetAllStatus(NetworkPlayerStatus::Playing);
    // Were the ranking active, this lead of 50 would push the others to place 1. The players are
    // Playing, but the race itself is not in game yet.
    Runner(0)->SetCurrentDistance(50.0f);
    Steps(1);
    EXPECT_EQ(Record(1)->playerPosition(), 0);
    EXPECT_EQ(Record(2)->playerPosition(), 0);
}

TEST_F(RaceTest, ASecondCrossingChangesNothing) {
    GoInGame();
    ZorvikCharacter* const runner = Runner(1);
    rules->OnFinishLineCrossed(runner);
    EXPECT_EQ(Record(1)->status(), NetworkPlayerStatus::GameOver);
    EXPECT_EQ(Record(1)->playerPosition(), 0);
    EXPECT_EQ(rules->finishedCharactersCount(), 1);
    // The finisher is stopped by a multiplier that goes to 0 and does not remove itself, so the
    // runner stays at rest.
    const auto* stop = MultiplayerSpeedMultiplier::FindSpeedMultiplier(runner->gameObject(), "stopFinish");
    ASSERT_NE(stop, nullptr);
    EXPECT_FLOAT_EQ(stop->moveTowardsMultiplier(), 0.0f);
    EXPECT_FALSE(stop->selfDestruct());

    // If this counted again, the number of finishers would be 2 and the runner would lose its
    // place 0 to itself.
    rules->OnFinishLineCrossed(runner);
    EXPECT_EQ(rules->finishedCharactersCount(), 1);
    EXPECT_EQ(Record(1)->playerPosition(), 0);
    EXPECT_TRUE(rules->gameGoing());
}

TEST_F(RaceTest, TheLastFinisherEndsTheMatchWithPlacesInCrossingOrder) {
    GoInGame();
    int gameOvers = 0;
    const int* const key = &gameOvers;
    // The same callback object is used to add and to remove the listener. It refers to a local
    // counter, so it must be removed before the test returns.
    const auto counter = Callback<>::Bind(key, [&gameOvers] { ++gameOvers; });
    Messenger::AddListener(TovoEvent::GameStateEvents::GameOver, counter);
    // The crossing order differs from the index order, so places taken from the player index would
    // be noticed.
    for (const int index : {2, 0, 1}) rules->OnFinishLineCrossed(Runner(index));
    Messenger::RemoveListener(TovoEvent::GameStateEvents::GameOver, counter);
    EXPECT_EQ(Record(2)->playerPosition(), 0);
    EXPECT_EQ(Record(0)->playerPosition(), 1);
    EXPECT_EQ(Record(1)->playerPosition(), 2);
    EXPECT_FALSE(rules->gameGoing());
    EXPECT_EQ(session->networkGameInfo().state(), NetworkGameState::GameOver);
    EXPECT_EQ(gameOvers, 1) << "only the host's own player's finish is a local GameOver";
}

TEST_F(RaceTest, WhenAllButOneRunnerLeaveTheLastIsFinishedAndTheMatchEnds) {
    GoInGame();
    rules->OnPlayerDisconnectedEvent(Record(1));
    EXPECT_TRUE(rules->gameGoing());
    EXPECT_EQ(rules->runners().size(), 2u);
    // The remaining runner never crosses the line: losing its last rival is enough to give it
    // place 0 and GameOver and to end the match.
    rules->OnPlayerDisconnectedEvent(Record(2));
    EXPECT_EQ(rules->runners().size(), 1u);
    EXPECT_EQ(Record(0)->status(), NetworkPlayerStatus::GameOver);
    EXPECT_EQ(Record(0)->playerPosition(), 0);
    EXPECT_FALSE(rules->gameGoing());
}

// The runners' bodies pass through each other: a runner changing lane beside a rival reaches the
// rival's lane instead of bouncing back as off a side obstacle.
TEST_F(RaceTest, ARunnerChangesLaneIntoARivalsLaneWithoutBouncingOff) {
    GoInGame();
    for (int index = 0; index < 3; ++index) Runner(index)->StartMovement();
    Steps(30);
    ZorvikCharacter* const local = Runner(0);
    // Runner 0 starts in lane -1, so one move to the right leads into lane 0, where runner 1 is
    // running beside it. All three have been moving for 30 frames by then.
    ASSERT_TRUE(local->MoveRight());
    int sideHits = 0;
    const auto counter = Callback<engine::Collision>::Bind(&sideHits, [&sideHits](const engine::Collision&) { ++sideHits; });
    Messenger::AddListener(TovoEvent::CollisionEvents::Side, counter);
    Steps(60);
    Messenger::RemoveListener(TovoEvent::CollisionEvents::Side, counter);
    EXPECT_EQ(sideHits, 0);
    EXPECT_FLOAT_EQ(local->currentLane(), 0.0f);
    EXPECT_NEAR(local->transform().position().x, Runner(1)->transform().position().x, 0.1f) << "both run in lane 0";
}

// An obstacle box in the runner's lane just ahead of it.
class RaceObstacleTest : public RaceTest {
protected:
    engine::GameObject* Obstacle(const ZorvikCharacter& runner) {
        engine::GameObject* const object = world.CreateGameObject("Obstacle");
        // This component is what makes the box an obstacle for the rules; a plain collider in the
        // way is ignored, as a later test shows.
        object->AddComponent<ObstacleController>();
        // The box is one unit long and centred one unit ahead, so its near face stands half a unit
        // in front of the runner's position.
        object->transform().SetPosition(runner.transform().position() + engine::Vector3{0, 0.5f, 1.0f});
        object->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        return object;
    }
    // The runner's front hit on the obstacle, as its motor reports it.
    static engine::Collision Hit(const ZorvikCharacter& runner, const engine::GameObject& obstacle) {
        engine::Collision collision;
        collision.collider = obstacle.GetComponent<engine::Collider>();
        collision.gameObject = const_cast<engine::GameObject*>(&obstacle);
        engine::ContactPoint contact;
        // The message names no runner. This collider is the one link back to it, so without the
        // contact the rules could not tell who was hit.
        contact.thisCollider = runner.gameObject().GetComponentInChildren<engine::Collider>();
        contact.otherCollider = collision.collider;
        collision.contacts.push_back(contact);
        return collision;
    }
    MultiplayerSpeedMultiplier* CrashLink(const int index) const {
        return MultiplayerSpeedMultiplier::FindSpeedMultiplier(Runner(index)->gameObject(),
                                                               "collisionSpeedMultiplier" + Record(index)->id());
    }
};

// The further back a runner is placed, the longer its crash slows it: 1 s for place 0, 1.5 s for
// place 1 and 2 s for place 2. A place beyond the table, such as 200, takes the last entry.
struct CrashCase {
    const char* name;
    std::uint8_t place;
    float duration;
};

class RaceCrashPenalty : public RaceObstacleTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(RaceCrashPenalty, DurationUsesThePlaceFactor) {
    const CrashCase& c = GetParam();
    GoInGame();
    // Set after going in game and with no frame before the broadcast, because the next ranking
    // would overwrite the place with one worked out from the distances.
    Record(1)->SetPlayerPosition(c.place);
    ZorvikCharacter* const runner = Runner(1);
    engine::GameObject* const obstacle = Obstacle(*runner);
    // A raw pointer cannot tell that its object is gone, whereas this reference turns false once
    // the obstacle has been destroyed.
    const engine::Ref<engine::GameObject> alive(obstacle);
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, Hit(*runner, *obstacle));
    const MultiplayerSpeedMultiplier* const link = CrashLink(1);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->boostActive());
    // The runner drops to half speed and climbs back to full speed over the duration, after which
    // the multiplier removes itself.
    EXPECT_FLOAT_EQ(link->startMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(link->moveTowardsMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(link->moveTowardsTime(), c.duration);
    EXPECT_TRUE(link->selfDestruct());
    Steps(1);
    EXPECT_FALSE(alive) << "the obstacle is destroyed";
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceCrashPenalty,
                         ::testing::Values(CrashCase{"Leader", 0, 1.0f}, CrashCase{"Second", 1, 1.5f},
                                           CrashCase{"Third", 2, 2.0f},
                                           CrashCase{"PlaceOutOfTheTableIsClamped", 200, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceObstacleTest, ABubbleAbsorbsAFrontHit) {
    GoInGame();
    ZorvikCharacter* const runner = Runner(0);
    engine::GameObject* const shield = world.CreateGameObject("Bubble");
    // The bubble protects this runner by being its child, so it has to be attached before the hit
    // is broadcast.
    shield->transform().SetParent(&runner->transform(), false);
    shield->AddComponent<Bubble>()->SetDuration(5.0f);
    const engine::Ref<engine::GameObject> bubble(shield);
    engine::GameObject* const obstacle = Obstacle(*runner);
    const engine::Ref<engine::GameObject> alive(obstacle);
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, Hit(*runner, *obstacle));
    Steps(1);
    EXPECT_FALSE(alive);
    // Its 5 s have hardly begun, so it is the hit that ends the bubble and not its duration.
    EXPECT_FALSE(bubble) << "the bubble ends";
    EXPECT_FALSE(CrashLink(0)->boostActive()) << "the runner keeps its speed";
}

// A side scrape bounces the runner back to its lane with a stumble, after which it runs on.
TEST_F(RaceObstacleTest, ASideScrapeStumblesOnceAndTheRunnerRunsOn) {
    GoInGame();
    ZorvikCharacter* const runner = Runner(0);
    engine::Animator* const rig = runner->armature()->animator();
    ASSERT_NE(rig, nullptr);
    Steps(60);  // past the pre-run idle
    // As the local party's rules start the runners.
    rig->Play("Corre");
    runner->StartMovement();
    Steps(10);
    ASSERT_TRUE(rig->GetCurrentAnimatorStateInfo(0).IsName("Corre")) << rig->GetCurrentAnimatorStateInfo(0).name;
    engine::GameObject* const obstacle = Obstacle(*runner);
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Side, Hit(*runner, *obstacle));
    // Two frames are enough for the animator to enter the stumble; the later check shows that it
    // returns to running without another call.
    Steps(2);
    EXPECT_TRUE(rig->GetCurrentAnimatorStateInfo(0).IsName("Crash")) << "the stumble";
    Steps(100);
    EXPECT_TRUE(rig->GetCurrentAnimatorStateInfo(0).IsName("Corre")) << "back on its feet two seconds later";
}

// An obstacle hit makes the local player's runner send its whole state at once, unless a bubble
// took the hit; the bots' runners send nothing for it.
struct FullStateCase {
    const char* name;
    ID event;
    int runner;
    bool bubble;
    bool sent;
};

// The count is the sender's time stamp, which goes up by one with a full state. A runner in a
// bubble and a runner steered for a bot must leave it unchanged.
class RaceHitFullState : public RaceObstacleTest, public ::testing::WithParamInterface<FullStateCase> {};

TEST_P(RaceHitFullState, OnlyTheLocalPlayersUnshieldedRunnerSends) {
    const FullStateCase& c = GetParam();
    GoInGame();
    ZorvikCharacter* const runner = Runner(c.runner);
    if (c.bubble) {
        engine::GameObject* const shield = world.CreateGameObject("Bubble");
        shield->transform().SetParent(&runner->transform(), false);
        shield->AddComponent<Bubble>()->SetDuration(5.0f);
    }
    Steps(1);  // the synchronizers start
    const auto* const sync = runner->gameObject().GetComponent<MultiplayerZorvikCharacterSynchronizer>();
    ASSERT_NE(sync, nullptr);
    const std::uint32_t before = sync->timeStamp();
    // No frame runs between the two readings, so a difference comes from handling this message and
    // not from regular synchronization.
    Messenger::Broadcast<engine::Collision>(c.event, Hit(*runner, *Obstacle(*runner)));
    EXPECT_EQ(sync->timeStamp(), before + (c.sent ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaceHitFullState,
    ::testing::Values(FullStateCase{"LocalFront", TovoEvent::CollisionEvents::Front, 0, false, true},
                      FullStateCase{"LocalSide", TovoEvent::CollisionEvents::Side, 0, false, true},
                      FullStateCase{"LocalSideInABubble", TovoEvent::CollisionEvents::Side, 0, true, false},
                      FullStateCase{"LocalFrontInABubble", TovoEvent::CollisionEvents::Front, 0, true, false},
                      FullStateCase{"BotSide", TovoEvent::CollisionEvents::Side, 1, false, false},
                      FullStateCase{"BotFront", TovoEvent::CollisionEvents::Front, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceObstacleTest, AHitOnSomethingThatIsNoObstacleIsIgnored) {
    GoInGame();
    ZorvikCharacter* const runner = Runner(0);
    // Has a collider like an obstacle but no ObstacleController, so the hit must not arm the crash
    // multiplier.
    engine::GameObject* const wall = world.CreateGameObject("Wall");
    wall->AddComponent<engine::BoxCollider>();
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, Hit(*runner, *wall));
    EXPECT_FALSE(CrashLink(0)->boostActive());
}

TEST_F(RaceTest, AnUnknownClientIdInApplySpeedMultiplierIsIgnored) {
    rules->ApplySpeedMultiplier("nobody", "smStun", 0.0f, 0.0f, 1.0f, true, "host", -1.0f);
    for (const auto& entry : rules->runners()) {
        EXPECT_EQ(MultiplayerSpeedMultiplier::FindSpeedMultiplier(entry.runner->gameObject(), "smStun"), nullptr);
    }
}

TEST_F(RaceTest, ReArmingAMultiplierReusesItsComponentAndJoinsTheChainOnce) {
    const std::string id = Record(0)->id();
    ZorvikCharacter* const runner = Runner(0);
    // The runner carries multipliers from its spawn, so components are counted as a difference.
    std::vector<MultiplayerSpeedMultiplier*> before;
    runner->gameObject().GetComponents(before);
    rules->ApplySpeedMultiplier(id, "smStun", 0.0f, 0.0f, 1.0f, true, "host", -1.0f);
    // Measured after the first call, which is the one that adds the link. The second call must
    // leave the length alone, or the same multiplier would slow the runner twice.
    const std::size_t chain = runner->SpeedGetter().size();
    rules->ApplySpeedMultiplier(id, "smStun", 0.0f, 0.0f, 2.0f, true, "host", -1.0f);
    std::vector<MultiplayerSpeedMultiplier*> after;
    runner->gameObject().GetComponents(after);
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(runner->SpeedGetter().size(), chain);
    const auto* const stun = MultiplayerSpeedMultiplier::FindSpeedMultiplier(runner->gameObject(), "smStun" + id);
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->sharedMessageId(), "smStun" + id);
    // The values of the later call win: the second call asked for 2 s in place of 1 s.
    EXPECT_FLOAT_EQ(stun->moveTowardsTime(), 2.0f);
}

// The same race run by a dedicated host online with runner contacts enabled: every runner is
// a bot of the server.
class OnlineHostRaceTest : public RaceObstacleTest {
protected:
    void SetUp() override {
        // Role and template are set first because the base SetUp creates the rules and runners
        // with them.
        role = test::Role::Host;
        engine::GameObject* const source = world.CreateGameObject("ContactTemplate");
        contactTemplate = source->AddComponent<MultiplayerCharacterCollisionHandler>();
        RaceObstacleTest::SetUp();
    }
};

TEST_F(OnlineHostRaceTest, TheServerDrawsNothingAndAttachesNoContactsWhileTheyAreOff) {
    for (int index = 0; index < 3; ++index) {
        const ZorvikCharacter* const runner = Runner(index);
        ASSERT_NE(runner, nullptr);
        // In the local race the same lookup finds a customization on each runner; a dedicated host
        // has nobody to show it to.
        EXPECT_EQ(runner->gameObject().GetComponentInChildren<ZK::CharacterCustomization>(true), nullptr) << index;
        EXPECT_EQ(runner->gameObject().GetComponentInChildren<MultiplayerCharacterCollisionHandler>(), nullptr)
            << "the game record has player collisions off";
    }
}

TEST_F(OnlineHostRaceTest, WithPlayerCollisionsEachRunnerGetsItsContactChild) {
    // The setting is read when a runner is spawned, so runner 0 has to leave and be spawned again
    // before it can get a contact child.
    session->networkGameInfo().SetPlayerCollisionEnabled(true);
    const auto record = Record(0);
    rules->OnPlayerDisconnectedEvent(record);
    record->SetStatus(NetworkPlayerStatus::Initialized);
    rules->SpawnCharacter(record);
    const ZorvikCharacter* const runner = rules->RunnerOf(*record);
    ASSERT_NE(runner, nullptr);
    const auto* const contact = runner->gameObject().GetComponentInChildren<MultiplayerCharacterCollisionHandler>();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->clientId(), record->id());
    EXPECT_EQ(contact->sharedMessageId(), "mpCollider" + record->id());
    EXPECT_EQ(contact->transform().localPosition(), engine::Vec3::zero);
    // The runner gets a copy of its own, as the template serves the other runners as well.
    EXPECT_NE(contact, contactTemplate);
}

TEST_F(OnlineHostRaceTest, TheServerIgnoresObstacleHitsOfHumanRunners) {
    GoInGame();
    // Turns one of the server's bots into a human's runner. The same obstacle is hit again below
    // with the flag set back, so the flag alone makes the difference between the two results.
    Record(1)->SetIsBot(false);
    ZorvikCharacter* const runner = Runner(1);
    engine::GameObject* const obstacle = Obstacle(*runner);
    const engine::Ref<engine::GameObject> alive(obstacle);
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, Hit(*runner, *obstacle));
    Steps(1);
    EXPECT_TRUE(alive);
    EXPECT_FALSE(CrashLink(1)->boostActive());

    Record(1)->SetIsBot(true);
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, Hit(*runner, *obstacle));
    Steps(1);
    EXPECT_FALSE(alive) << "a bot is the server's own";
    EXPECT_TRUE(CrashLink(1)->boostActive());
}

// The online rules' own contact template, as the online race scene names it, on a server with
// runner contacts on.
class OnlineHostContactTest : public RaceTest {
protected:
    void SetUp() override {
        role = test::Role::Host;
        // The template is loaded before the base SetUp runs, so the component types it is made of
        // have to be registered here already.
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        const engine::GameObject* const source = world.resources().LoadTemplate("Prefabs/Multiplayer/CharacterCollisionHandler");
        ASSERT_NE(source, nullptr);
        contactTemplate = const_cast<MultiplayerCharacterCollisionHandler*>(
            source->GetComponent<MultiplayerCharacterCollisionHandler>());
        ASSERT_NE(contactTemplate, nullptr);
        RaceTest::SetUp();
        session->networkGameInfo().SetPlayerCollisionEnabled(true);
        // Runners 1 and 2 are spawned anew now that collisions are on. Runner 0 keeps the body it
        // was given while they were off, so it has no contact child and stays out of the meeting.
        for (const int index : {1, 2}) {
            const auto record = Record(index);
            rules->OnPlayerDisconnectedEvent(record);
            rules->SpawnCharacter(record);
        }
        Steps(2);
    }
    // Looks up what a contact did to a runner: the name joins the contact's message id with a
    // suffix for the kind of effect. Null means that this effect was never applied.
    const MultiplayerSpeedMultiplier* Effect(const int index, const std::string& suffix) const {
        return MultiplayerSpeedMultiplier::FindSpeedMultiplier(Runner(index)->gameObject(),
                                                               "mpCollider" + Record(index)->id() + suffix);
    }
};

TEST_F(OnlineHostContactTest, TwoRunnersMeetingInOneLaneSlowTheOneBehindAndStunTheOneAhead) {
    ZorvikCharacter* const behind = Runner(1);
    ZorvikCharacter* const ahead = Runner(2);
    ASSERT_NE(behind->gameObject().GetComponentInChildren<MultiplayerCharacterCollisionHandler>(), nullptr);
    ASSERT_NE(ahead->gameObject().GetComponentInChildren<MultiplayerCharacterCollisionHandler>(), nullptr);
    EXPECT_EQ(Effect(1, "spdc"), nullptr);
    // Lane and position are set together so that they agree, lane 0 being x = 0. At z = 20 and
    // 20.5 the runners are half a unit apart, close enough for their triggers to overlap.
    for (ZorvikCharacter* const runner : {behind, ahead}) runner->SetCurrentLane(0.0f);
    behind->transform().SetPosition({0.0f, 0.0f, 20.0f});
    ahead->transform().SetPosition({0.0f, 0.0f, 20.5f});
    Steps(3);
    ASSERT_NE(Effect(1, "spdc"), nullptr) << "the triggers of the two runners met";
    // Each runner must get one effect and not the other: the one behind is slowed, the one ahead
    // is stunned. The crossed null checks would catch the roles being swapped or both effects
    // landing on one runner.
    EXPECT_EQ(Effect(1, "stun"), nullptr);
    ASSERT_NE(Effect(2, "stun"), nullptr);
    EXPECT_EQ(Effect(2, "spdc"), nullptr);
    const auto* const contact = behind->gameObject().GetComponentInChildren<MultiplayerCharacterCollisionHandler>();
    EXPECT_FALSE(contact->sendCollisionMessages()) << "the trigger rests for the stun's length";
    EXPECT_FLOAT_EQ(contact->stunDuration(), 1.0f);
}

}  // namespace
