#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/character/prefab_list.h"
#include "minigame/minigame_texts.h"
#include "minigame/register_types.h"
#include "minigame/state/game.h"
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

// A run in progress: the snake has come down column 7 (which never holds an obstacle) and
// grown by one, its trail under it, with obstacles, a bomb with its markers and timer lights,
// ice, lightning and the moving ticket around it.
TEST_F(MiniGameWindow, TheSnakeBoardMidGame) {
    using Zorvik::MiniGame::Game;
    using Zorvik::MiniGame::GameObjectCode;
    if (!world) return;
    FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 1);  // a normal run
    Frames(10);
    Game* const game = world->FindObjectOfType<Game>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->initializing());
    // The food two cells below the head, in the snake's way.
    const Zorvik::MiniGame::PositionVector head = game->snake()->position();
    auto& board = game->gameMatrix();
    for (auto& column : board) {
        for (auto& cell : column) {
            if (cell.code != GameObjectCode::Food) continue;
            if (cell.gameObject) world->Destroy(cell.gameObject.Get());
            cell = {GameObjectCode::Empty, nullptr};
        }
    }
    engine::GameObject* const food = Zorvik::MiniGame::PrefabList::instance()->GetRandomUsableCharacter("");
    food->transform().SetPosition({static_cast<float>(head.x), 0.0f, static_cast<float>(head.y - 2)});
    board[head.x][head.y - 2] = {GameObjectCode::Food, food};
    for (const int item : {Game::kBomb, Game::kIce, Game::kLightning}) game->SpawnConsumable(item);
    game->SpawnMovingTicket();
    for (int frame = 0; frame < 400 && game->snake()->position().y > 3; ++frame) Frames(1);
    Frames(4);
    ASSERT_FALSE(game->gameOver());
    EXPECT_EQ(game->points(), 1);
    EXPECT_GE(game->snake()->NodeCount(), 3);
    const engine::RgbaImage image = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("minigame_snake_mid_game")));
    const engine::Camera* const camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 standing = game->snake()->GetNode(0)->gameObject()->transform().position();
    const glm::ivec3 character = Pixel(image, Project(*camera, standing + engine::Vector3(0.0f, 0.35f, 0.0f)));
    const glm::ivec3 grass = Pixel(image, Project(*camera, {12.5f, 0.0f, 1.5f}));
    EXPECT_NE(character, grass) << "the head stands on the board";
}

}  // namespace
