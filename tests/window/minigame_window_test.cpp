#include "engine/core/game_object.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/standalone_input_module.h"
#include "engine/rendering/camera.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/character/prefab_list.h"
#include "minigame/effects/blob_shadow_controller.h"
#include "minigame/minigame_texts.h"
#include "minigame/register_types.h"
#include "minigame/state/game.h"
#include "minigame/state/game_state_manager.h"
#include "minigame/scene/game_manager.h"
#include "minigame/scene/prefs_manager.h"
#include "minigame/ui/hud_controller.h"
#include "gui/language/components/string_tm_settings.h"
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
        // The game's one event system comes from scene "Main", kept across loads.
        engine::GameObject* const events = world->CreateGameObject("EventSystem");
        events->AddComponent<engine::ui::EventSystem>();
        events->AddComponent<engine::ui::StandaloneInputModule>();
        world->DontDestroyOnLoad(*events);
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

// A character in the air casts its blob shadow on the board below it, and the shadow is fainter
// the higher it is.
TEST_F(MiniGameWindow, ACharacterInTheAirCastsABlobShadowOnTheBoard) {
    if (!world) return;
    Frames(150);
    const engine::Camera* const camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    Zorvik::MiniGame::PrefabList* const list = Zorvik::MiniGame::PrefabList::instance();
    ASSERT_NE(list, nullptr);
    const engine::Vector3 low{4.0f, 1.0f, 10.0f};
    const engine::Vector3 high{10.0f, 3.0f, 10.0f};
    engine::GameObject* const lowCharacter = list->GetRandomUsableCharacter("");
    engine::GameObject* const highCharacter = list->GetRandomUsableCharacter("");
    lowCharacter->transform().SetPosition(low);
    highCharacter->transform().SetPosition(high);
    Frames(3);
    const engine::RgbaImage image = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("minigame_blob_shadows")));
    // The shadow slides along the light's way as its character rises.
    const auto shadowOf = [](const engine::GameObject* const character) {
        const auto* const blob = character->GetComponent<Zorvik::MiniGame::BlobShadowController>();
        return blob && blob->shadow() ? blob->shadow()->transform().position() : engine::Vector3(-100.0f);
    };
    const glm::ivec3 grass = Pixel(image, Project(*camera, {7.0f, 0.0f, 12.0f}));
    const glm::ivec3 underLow = Pixel(image, Project(*camera, shadowOf(lowCharacter)));
    const glm::ivec3 underHigh = Pixel(image, Project(*camera, shadowOf(highCharacter)));
    EXPECT_LT(underLow.g, grass.g - 40) << "a dark blob on the green board";
    EXPECT_LT(underHigh.g, grass.g - 15);
    EXPECT_GT(underHigh.g, underLow.g) << "fainter under the higher one";
}

// The panels over the board: the HUD of each control type, the pause panel, the message window
// and a tutorial step on the d-pad, driven by SDL events as a player would.
class MiniGamePanelsWindow : public MiniGameWindow {
protected:
    void Key(const SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            PushKey(type, key);
            Frames(1);
        }
    }
    void Tap(const int x, const int y) {
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        Frames(1);
    }
    template <class F>
    bool FramesUntil(F done, const int frames) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }
    // Pixels in the box that differ from the board's green.
    int Busy(const engine::RgbaImage& image, const glm::ivec2 from, const glm::ivec2 to) const {
        return Count(image, from, to, [](const glm::ivec3 p) { return !(p.g > p.r && p.g > p.b); });
    }
};

TEST_F(MiniGamePanelsWindow, EachControlTypeShowsItsOwnHud) {
    using namespace Zorvik::MiniGame;
    if (!world) return;
    FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 1);
    ASSERT_TRUE(FramesUntil([] { return GameStateManager::state() == GameState::InGame; }, 60));
    Frames(150);
    engine::GameObject* const panel = GameManager::Instance()->panel(GameManager::kPanelInGame);
    for (int control = 0; control <= 4; ++control) {
        PrefsManager::Instance()->SetControl(control);
        panel->SetActive(false);
        panel->SetActive(true);
        Frames(2);
        EXPECT_TRUE(world->Find(("Panels/InGame/HUD" + std::to_string(control)).c_str())) << control;
        EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("minigame_hud_" + std::to_string(control))));
    }
    // The d-pad in the lower right corner and the pause button in the upper right.
    const engine::RgbaImage image = backend->Capture();
    EXPECT_GT(Busy(image, {1000, 440}, {1180, 620}), 2000);
    EXPECT_GT(Busy(image, {1170, 30}, {1250, 110}), 2000);
}

TEST_F(MiniGamePanelsWindow, ThePauseButtonOpensThePausePanel) {
    using namespace Zorvik::MiniGame;
    if (!world) return;
    FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 1);
    ASSERT_TRUE(FramesUntil([] { return GameStateManager::state() == GameState::InGame; }, 60));
    Frames(150);
    Tap(1210, 70);
    Frames(2);
    EXPECT_EQ(GameStateManager::state(), GameState::Paused);
    EXPECT_TRUE(world->Find("Panels/Pause"));
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("minigame_pause")));
}

TEST_F(MiniGamePanelsWindow, TheTutorialShowsItsMessagesAndAsksForDownOnThePad) {
    using namespace Zorvik::MiniGame;
    if (!world) return;
    FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 0);  // a guided run
    ASSERT_TRUE(FramesUntil([&] { return world->Find("Panels/Message") != nullptr; }, 400));
    Frames(2);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("minigame_message_window")));
    const engine::RgbaImage message = backend->Capture();
    EXPECT_GT(Busy(message, {120, 540}, {780, 680}), 20000) << "the window along the bottom";
    Game* const game = world->FindObjectOfType<Game>();
    ASSERT_NE(game, nullptr);
    // The tour: tap each message away until the guide asks for the first move.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(FramesUntil([&] { return world->Find("Panels/Message") != nullptr; }, 200));
        Tap(640, 500);
    }
    ASSERT_TRUE(FramesUntil([&] { return game->tutorialPhase() == 5; }, 300));
    Frames(2);
    EXPECT_TRUE(world->Find("Panels/InGame/HUD4/Hand/DownHand"));
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("minigame_tutorial_pad")));
    ASSERT_TRUE(FramesUntil([&] { return !game->initializing(); }, 200));
    Key(SDLK_s);
    EXPECT_EQ(game->nextDirection(), Direction::Down);
    EXPECT_EQ(world->Find("Panels/Message"), nullptr) << "the move closes the pad's message";
}

}  // namespace

