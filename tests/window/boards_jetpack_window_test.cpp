/*
 * Equips the runner first with the super board and then with the jetpack, and checks each by its
 * colour on screen near the body part that carries it. The fixture builds a floor, a main camera,
 * the runner and the prefab registry from templates. Pickups are not run into: the board is
 * triggered by a broadcast event and the jetpack by calling the pickup's trigger method. The board
 * has to be taken off before the jetpack part begins.
 */
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layers.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/register_types.h"
#include "run/boards/board_handler.h"
#include "run/boards/super_board_handler.h"
#include "run/pickups/chest_bone.h"
#include "run/pickups/collectable.h"
#include "run/pickups/jetpack_handler.h"
#include "run/runner/zorvik_character.h"
#include "track/registry/prefab_manager.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The runner template standing on a floor, seen from its front left: first on the super board,
// then flying with the jetpack; each is written as a screenshot.
class BoardsJetpackWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!backend) return;
        RegisterFoundationTypes();
        engine::GameObject* floor = world->CreateGameObject("Floor");
        floor->SetLayer(engine::Layers::NameToLayer("Floor"));
        // One unit high and centred at -0.5, the box has its top at y 0, under the runner's feet.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->transform().SetLocalScale({20, 1, 20});
        floor->AddComponent<engine::BoxCollider>();
        floor->AddComponent<engine::MeshFilter>();
        floor->AddComponent<engine::MeshRenderer>()->color = {0.55f, 0.55f, 0.5f, 1.0f};
        eye = world->CreateGameObject("Camera");
        // Screen projects through Camera::main(), which depends on this tag.
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>();
        Look(0.0f);
        runner = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
        registry = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Track/TrackRegistry"))->GetComponent<PrefabManager>();
    }
    // The camera on the runner's front left, `height` above the standing view.
    void Look(float height) {
        // Camera and target rise by the same amount, so the viewing angle stays the same: Look(3)
        // puts the eye at y 5.2 looking at y 3.9.
        eye->transform().SetPosition({3.0f, 2.2f + height, 4.2f});
        eye->transform().LookAt({0, 0.9f + height, 0});
    }
    engine::RgbaImage Shot(const std::string& name) {
        // No frame runs between saving and capturing, so the file and the returned image show the
        // same moment.
        EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name)));
        return backend->Capture();
    }
    glm::ivec2 Screen(const glm::vec3& point) const { return Project(*engine::Camera::main(), point); }

    engine::GameObject* eye = nullptr;
    ZorvikCharacter* runner = nullptr;
    PrefabManager* registry = nullptr;
};

TEST_F(BoardsJetpackWindow, TheRunnerRidesTheSuperBoardAndFliesWithTheJetpack) {
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(registry->GetBoard(BoardType::SuperBoard), nullptr);
    auto* boards = runner->gameObject().AddComponent<ZK::SuperBoardHandler>();
    boards->Initialize(30.0f, 10.0f, registry);
    Frames(5);
    // A bare object with a Collectable is enough, since the event carries the pickup and no
    // collision is needed.
    engine::GameObject* pickup = world->CreateGameObject("SuperBoardPickup");
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::SuperBoard, pickup->AddComponent<Collectable>());
    // No frame has run since the broadcast, so the board must be created while the event is being
    // handled.
    ASSERT_NE(ZK::BoardHandler::boardInstance(*world), nullptr);
    Frames(10);
    // The floor's 0.55, 0.55, 0.5 is at most about 140, 140, 128 before lighting; its blue alone
    // keeps it out of this test and the orange one below.
    const auto yellow = [](glm::ivec3 p) { return p.r > 170 && p.g > 130 && p.b < 90; };
    const glm::ivec2 feet = Screen(runner->transform().position() + glm::vec3(0, 0.1f, 0));
    EXPECT_GT(CountNear(Shot("runner_super_board"), feet, 60, yellow), 300) << "the board under the feet";
    boards->UnequipBoard();

    auto* jetpack = runner->gameObject().AddComponent<JetpackHandler>();
    jetpack->Initialize(6.0f, 30.0f, 1.0f, 3.0f);
    Frames(5);
    engine::GameObject* jetpackPickup = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Pickups/JetpackPickup"));
    std::vector<Collectable*> collectables;
    jetpackPickup->GetComponents(collectables);
    // Gathered into a list first because the pickup may hold several collectables; each is told
    // that the runner's capsule has entered.
    for (Collectable* collectable : collectables) collectable->OnTriggerEnter(*runner->GetComponent<engine::CapsuleCollider>());
    ASSERT_NE(jetpack->prop(), nullptr);
    // Leaves time for the climb, so the height is read after the runner has levelled off.
    Frames(90);
    EXPECT_NEAR(runner->transform().position().y, 3.0f, 0.05f) << "at the flying height";
    // The camera follows only now, and the chest is projected after this move; projecting earlier
    // would give a pixel of the old view.
    Look(3.0f);
    Frames(2);
    const auto orange = [](glm::ivec3 p) { return p.r > 160 && p.g > 50 && p.g < 150 && p.b < 60; };
    const glm::ivec2 back = Screen(ChestBone(*runner).position());
    EXPECT_GT(CountNear(Shot("runner_jetpack"), back, 80, orange), 200) << "the jetpack on the runner's back";
}

}  // namespace
