#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/character/prefab_list.h"
#include "minigame/register_types.h"
#include "minigame/state/game_state_manager.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The minigame scene as it opens: the board seen from above through the orthographic camera,
// which moves to the game view on its own, with characters and an obstacle from its templates.
class MiniGameWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!world) return;
        RegisterFoundationTypes();
        RegisterGuiTypes();
        RegisterMiniGameTypes();
        world->LoadScene("MiniGame");
    }
};

TEST_F(MiniGameWindow, TheBoardFillsTheGameView) {
    if (!world) return;
    Frames(150);  // the start, then the 2 s move to the game view
    const engine::Camera* const camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto* const animator = camera->gameObject().GetComponent<Zorvik::MiniGame::CameraAnimator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_NEAR(animator->GetVirtualSize(), Zorvik::MiniGame::CameraAnimator::kGameSize, 1e-3f);
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), Zorvik::MiniGame::GameState::InGame);
    // The head in the player's outfit, two characters in random ones behind it and an obstacle.
    Zorvik::MiniGame::PrefabList* const list = Zorvik::MiniGame::PrefabList::instance();
    ASSERT_NE(list, nullptr);
    const engine::Vector3 head{7.0f, 0.0f, 7.0f};
    list->GetCharacterUsableDefault()->transform().SetPosition(head);
    for (const float row : {6.0f, 5.0f}) list->GetRandomUsableCharacter("")->transform().SetPosition({7.0f, 0.0f, row});
    const engine::Vector3 obstacle{10.0f, 0.4f, 9.0f};
    world->Instantiate(*list->GetObstacle(0))->transform().SetPosition(obstacle);
    Frames(2);
    const engine::RgbaImage image = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("minigame_board")));
    const glm::ivec3 board = Pixel(image, Project(*camera, {3.0f, 0.0f, 7.0f}));
    EXPECT_GT(board.g, board.r);  // the green board, not the sky
    EXPECT_GT(board.g, board.b);
    const glm::ivec3 body = Pixel(image, Project(*camera, head + engine::Vector3(0.0f, 0.35f, 0.0f)));
    EXPECT_GT(body.r, body.g);  // Ruv's orange body stands on the board
    const glm::ivec3 block = Pixel(image, Project(*camera, obstacle));
    EXPECT_GT(block.r, block.g);  // the brown obstacle
}

}  // namespace
