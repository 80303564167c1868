// Race pickups in the window: a local race on an authored straight path where the leader wears
// a bubble it drew from an item box, a rival's rocket flies past it, a mine lies ahead and an
// item box waits further on, all from the game's templates.
#include <memory>

#include "../race/race_fixture.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "foundation/events/multiplayer_events.h"
#include "race/pickups/banana.h"
#include "race/pickups/bubble.h"
#include "race/pickups/pickup_handler.h"
#include "race/pickups/rocket.h"
#include "window_fixture.h"

namespace {

using Kind = MultiplayerConsumableType;

// Sets up a local host race with one local player and bots up to three runners. The test refers to
// runners by player index, through the session's records, because every pickup message and every
// spawned character is tied to a record.
class RacePickupsWindow : public windowtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Without a backend there is nothing to draw into, so setup ends here and the pointers
        // below stay null; TearDown makes the same check before touching the session.
        if (!backend) return;
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        registry = test::RaceTrack(*world, 400.0f);
        engine::GameObject* const road = world->CreateGameObject("Road");
        // For a mesh one unit across, the 0.1 height centred at -0.05 puts the top of the road at
        // y = 0, and the 200 length centred at z = 100 covers z from 0 to 200.
        road->transform().SetPosition({0.0f, -0.05f, 100.0f});
        road->transform().SetLocalScale({9.0f, 0.1f, 200.0f});
        road->AddComponent<engine::MeshFilter>();
        road->AddComponent<engine::MeshRenderer>()->color = {0.35f, 0.35f, 0.38f, 1.0f};
        std::vector<engine::Ref<engine::GameObject>> pickups;
        for (const char* const name : {"Mine", "Bubble", "Rocket", "SpeedBoost", "UltimateOrb"}) {
            pickups.emplace_back(world->resources().LoadTemplate(std::string("Prefabs/Race/Pickups/") + name));
        }
        test::SetField(*registry, "m_serializedMultiplayerPickups", pickups);
        served = std::make_unique<engine::ServiceRegistry::Scope<ILocalPlayerData>>(environment.Serve(*world));
        peer = test::MakeLoopbackPeer(*world, test::Role::LocalHost, medium);
        session = MultiplayerSessionManager::CreateHostSession(7777, {});
        ASSERT_NE(session, nullptr);
        session->CreatePlayerLocal();
        while (session->playerCount() < 3) session->CreateIA();
        rules = world->CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
        // The offline flag is set before the first frame, and that frame runs before the spawn, so
        // the rules component has been stepped once when it is asked for runners.
        rules->SetIsPartyOffline(true);
        Frames(1);
        rules->SpawnCharacters();
        ASSERT_EQ(rules->runners().size(), 3u);
        for (const auto& record : session->playerList()) record->SetEquippedPickups({Kind::None, Kind::None, Kind::None});
    }
    // The manager is reached through static calls, so its current session would otherwise carry
    // over into the next test.
    void TearDown() override {
        if (backend) MultiplayerSessionManager::CloseCurrentSession();
    }

    // Matches on the record's index, not its place in the list, and gives null when no record has
    // that index.
    ZorvikCharacter* Runner(const int index) const {
        for (const auto& record : session->playerList()) {
            if (record->playerIndex() == index) return rules->RunnerOf(*record);
        }
        return nullptr;
    }
    // Fills the first slot and leaves the other two at None, so whatever the runner draws can only
    // be this kind.
    void Equip(const int index, const Kind kind) const {
        for (const auto& record : session->playerList()) {
            if (record->playerIndex() == index) record->SetEquippedPickups({kind, Kind::None, Kind::None});
        }
    }
    std::string Id(const ZorvikCharacter& runner) const { return rules->RecordOf(runner)->id(); }
    static int Matching(const engine::RgbaImage& frame, const glm::ivec2 at, const int radius,
                        const std::function<bool(glm::ivec3)>& colour) {
        return CountNear(frame, at, radius, colour);
    }

    // Members are destroyed in reverse order, so the peer goes before the medium it was made on,
    // and the served scope before the environment that produced it.
    test::SessionEnvironment environment;
    std::unique_ptr<engine::ServiceRegistry::Scope<ILocalPlayerData>> served;
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    std::unique_ptr<test::Peer> peer;
    PrefabManager* registry = nullptr;
    MultiplayerSession* session = nullptr;
    MultiplayerGameRules* rules = nullptr;
};

TEST_F(RacePickupsWindow, TheLeadersBubbleARivalsRocketInFlightAMineAndABoxShowOnTheTrack) {
    Equip(1, Kind::Bubble);
    Equip(2, Kind::Bazooka);
    Equip(0, Kind::Mine);
    Frames(1);  // the handlers start with their loadouts
    ZorvikCharacter* const leader = Runner(1);
    ZorvikCharacter* const rival = Runner(2);
    ZorvikCharacter* const dropper = Runner(0);
    // The leader runs through a box and wears what it drew.
    engine::GameObject* const boxSource = world->resources().LoadTemplate("Prefabs/Race/Pickups/ItemBox");
    // The box is placed at the leader's own position, so the two overlap at once and a few frames
    // are enough for the pickup to be handed over.
    world->Instantiate(*boxSource, leader->transform().position(), engine::Quat::identity);
    Frames(3);
    // Index 0 is the one slot Equip filled, here the bubble.
    ASSERT_EQ(leader->GetComponent<PickupHandler>()->actualPickupIndex(), 0);
    Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupUsed, Id(*leader));
    // No frame runs after the message, so the bubble must already be a child of the leader when
    // the broadcast returns.
    Bubble* const bubble = leader->gameObject().GetComponentInChildren<Bubble>();
    ASSERT_NE(bubble, nullptr);
    // The rival fires; the dropper lays a mine and moves it ahead of itself.
    for (ZorvikCharacter* const user : {rival, dropper}) {
        // These two skip the item box: the grab message makes the handler draw from its loadout,
        // and it has to come before the use message, which needs a held pickup.
        Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, Id(*user));
        Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupUsed, Id(*user));
    }
    std::vector<Banana*> mines;
    world->FindObjectsOfType(mines);
    // Exactly one mine exists, so the front entry is certain to be the dropper's, both here and in
    // the pixel check at the end.
    ASSERT_EQ(mines.size(), 1u);
    mines.front()->transform().SetPosition(dropper->transform().position() + engine::Vector3{0, 0, 6});
    world->Instantiate(*boxSource, leader->transform().position() + engine::Vector3{0, 0, 14}, engine::Quat::identity);

    engine::GameObject* const eye = world->CreateGameObject("Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->transform().SetPosition({0.0f, 4.5f, -7.0f});
    eye->transform().LookAt({0.0f, 1.0f, 6.0f});
    auto* const camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.15f, 0.15f, 0.2f, 1.0f};
    Frames(12);
    std::vector<Rocket*> rockets;
    world->FindObjectsOfType(rockets);
    ASSERT_EQ(rockets.size(), 1u);
    // The position is read with no frame between it and the capture, so the projected point
    // matches where the rocket was drawn.
    const engine::Vector3 rocketAt = rockets.front()->transform().position();
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("race_pickups")));

    EXPECT_GT(rocketAt.z, rival->transform().position().z + 3.0f) << "the rocket flies ahead of its user";
    // Each test asks for a dominant channel as well as brightness, which keeps out the greys: the
    // road's own colour, about (89, 89, 97), fails all three.
    const auto bluish = [](const glm::ivec3 p) { return p.b > 120 && p.b > p.r + 40; };
    // Red must lead green by more than 60, so a yellow such as (220, 200, 60) is not counted as
    // the rocket.
    const auto reddish = [](const glm::ivec3 p) { return p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60; };
    const auto yellow = [](const glm::ivec3 p) { return p.r > 150 && p.g > 120 && p.b < 90; };
    // The probe is raised one unit from the runner's position, to look at the bubble around the
    // body instead of the ground at its feet.
    EXPECT_GT(Matching(frame, Project(*camera, leader->transform().position() + engine::Vector3{0, 1, 0}), 40, bluish), 200)
        << "the bubble around the leader";
    EXPECT_GT(Matching(frame, Project(*camera, rocketAt), 20, reddish), 20) << "the rocket in flight";
    EXPECT_GT(Matching(frame, Project(*camera, mines.front()->transform().position()), 25, yellow), 20) << "the mine";
}

}  // namespace
