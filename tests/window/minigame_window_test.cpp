#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/register_types.h"
#include "minigame/state/game_state_manager.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The minigame scene as it opens: the board seen from above through the orthographic camera,
// which moves to the game view on its own.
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
    const engine::RgbaImage image = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("minigame_board")));
    const glm::ivec3 board = Pixel(image, Project(*camera, {7.0f, 0.0f, 7.0f}));
    EXPECT_GT(board.g, board.r);  // the green board, not the sky
    EXPECT_GT(board.g, board.b);
}

}  // namespace
