/*
 * Loads the authored "MiniGame" scene and checks that its parts work together as placed: managers,
 * camera, clouds, character templates, board, shadows and trail sprites. The fixture loads the
 * scene in its constructor, so a test body begins with nothing stepped yet and has to step until
 * the parts it needs are ready, often until the state is InGame. Waits are counted in frames of
 * 1/60 s, so 130 steps are a little over 2 s. The managers are reached through their static
 * accessors, which a scene reload points at new objects.
 */
#include <gtest/gtest.h>

#include "character/effects/cloud_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/rendering/mesh_renderer.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/character/character_controller.h"
#include "minigame/character/prefab_list.h"
#include "minigame/register_types.h"
#include "minigame/scene/game_manager.h"
#include "minigame/scene/loader_manager.h"
#include "minigame/scene/prefs_manager.h"
#include "minigame/sound/sound_manager.h"
#include "minigame/state/game.h"
#include "minigame/state/game_state_manager.h"
#include "screens/support/screens_world.h"
#include "minigame/effects/blob_shadow_controller.h"
#include "minigame/items/bomb_controller.h"
#include "minigame/minigame_texts.h"

namespace {

using namespace Zorvik::MiniGame;
using Zorvik::MiniGame::PositionVector;

// The authored scene "MiniGame" in a world with the game's screens.
class MiniGameScene : public test::ScreensWorld {
protected:
    // Register the component types before the load, so the scene's components can be created from
    // them.
    MiniGameScene() {
        RegisterMiniGameTypes();
        world.LoadScene("MiniGame");
    }
    // Counts by searching the world instead of asking the static accessors, which would give one
    // object even if two existed.
    template <class T>
    int Count() const {
        std::vector<T*> found;
        world.FindObjectsOfType(found);
        return static_cast<int>(found.size());
    }
    // Used after the first load and again after a restart, where a manager left over from the old
    // scene would make a count 2.
    void ExpectOneOfEach() const {
        EXPECT_EQ(Count<GameStateManager>(), 1);
        EXPECT_EQ(Count<GameManager>(), 1);
        EXPECT_EQ(Count<PrefsManager>(), 1);
        EXPECT_EQ(Count<LoaderManager>(), 1);
    }
};

TEST_F(MiniGameScene, OpensIntoAGameAndTakesTheGameView) {
    ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == GameState::InGame; }, 30));
    ExpectOneOfEach();
    EXPECT_EQ(PrefsManager::Instance()->GetControl(), PrefsManager::kDefaultControl);
    ASSERT_NE(SoundManager::instance(), nullptr);
    const CameraAnimator* const camera = GameManager::Instance()->cameraAnimator();
    ASSERT_NE(camera, nullptr);
    // 130 steps are about 2.17 s, enough for the move to end, so the size can be compared closely
    // with its final value.
    Steps(130);  // the 2 s move to the game view
    EXPECT_NEAR(camera->GetVirtualSize(), CameraAnimator::kGameSize, 1e-3f);
    EXPECT_EQ(GameManager::Instance()->panel(GameManager::kPanelInGame)->activeSelf(), true);
    EXPECT_EQ(GameManager::Instance()->panel(GameManager::kPanelPause)->activeSelf(), false);
}

// Clouds drift under the board, below the game camera, and zoom with it when the game view opens.
TEST_F(MiniGameScene, TheCameraCarriesDriftingCloudsThatZoomWithIt) {
    Steps(1);
    const CameraAnimator* const camera = GameManager::Instance()->cameraAnimator();
    ASSERT_NE(camera, nullptr);
    const CloudController* const clouds = camera->gameObject().GetComponentInChildren<CloudController>();
    ASSERT_NE(clouds, nullptr);
    ASSERT_EQ(clouds->activeClouds().size(), 8u);
    const engine::MeshRenderer* const first = clouds->activeClouds().front().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->texture.empty());
    // Copy the position and the scale now: both objects are live and change during the steps
    // below.
    const float x = first->transform().localPosition().x;
    const float scale = clouds->globalScale();
    Steps(130);  // the move to the game view zooms the clouds with the fog
    EXPECT_NE(first->transform().localPosition().x, x) << "drifting";
    EXPECT_NE(clouds->globalScale(), scale);
}

TEST_F(MiniGameScene, TheTemplatesMakeAnimatedCharacters) {
    Steps(2);
    PrefabList* const list = PrefabList::instance();
    ASSERT_NE(list, nullptr);
    // Both ways of getting a character, the default one and a random one, have to give an object
    // with a working animator.
    for (engine::GameObject* const made : {list->GetCharacterUsableDefault(), list->GetRandomUsableCharacter("")}) {
        ASSERT_NE(made, nullptr);
        auto* const character = made->GetComponent<CharacterController>();
        ASSERT_NE(character, nullptr);
        ASSERT_NE(character->animator(), nullptr);
        // One call has to set two animator parameters: the flag that a move happened and the
        // number that selects the variant.
        character->PlayMove(1);
        EXPECT_TRUE(character->animator()->GetBool("isMoved"));
        EXPECT_EQ(character->animator()->GetInteger("random"), 1);
        EXPECT_FALSE(made->transform().children().empty());  // the pivot the tumble turns
    }
    EXPECT_EQ(list->GetCharacterUsableDefault()->GetComponent<CharacterController>()->characterType(), CharacterType::Ruv);
    EXPECT_NE(list->GetObstacle(0), nullptr);
}

TEST_F(MiniGameScene, ARestartReloadsTheSceneStraightIntoAGame) {
    ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == GameState::InGame; }, 30));
    // A Ref reads as null once its object is destroyed, which is how the test sees that the old
    // manager is gone. A raw pointer would dangle after the reload.
    const engine::Ref<GameManager> first = GameManager::Instance();
    first->RestartGame();
    // The reload takes effect during this step, so the old manager is looked at only afterwards.
    Steps(1);
    EXPECT_EQ(first.Get(), nullptr);
    // Reaching InGame alone would not prove a fresh start. The exact stack compared below does:
    // entries kept from the first run would make it longer than three.
    ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == GameState::InGame; }, 30));
    // The new scene's state manager started a fresh stack.
    EXPECT_EQ(GameStateManager::stateStack(), (std::vector<GameState>{GameState::None, GameState::MainMenu, GameState::InGame}));
    ExpectOneOfEach();
}

TEST_F(MiniGameScene, ARunOnTheAuthoredBoardPlacesEveryItemAndEndsAtTheEdge) {
    // The scene is already loaded here, but no frame has been stepped, so the flag is in place
    // before the game begins. It makes this a normal run, in which the snake moves without a tour.
    FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 1);
    ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == GameState::InGame; }, 30));
    Game* const game = world.FindObjectOfType<Game>();
    ASSERT_NE(game, nullptr);
    const PositionVector start = game->startPosition();
    EXPECT_EQ(start.x, 7);
    EXPECT_GT(start.y, 3);
    ASSERT_EQ(game->snake()->NodeCount(), 3);
    EXPECT_EQ(game->guideList().size(), 3u) << "a trail sprite under every character";
    int obstacles = 0;
    for (const auto& column : game->gameMatrix()) {
        // A cell counts only if it has the obstacle code and also holds a live object, so a code
        // without its object would lower the sum.
        for (const auto& cell : column) obstacles += cell.code == GameObjectCode::Obstacle && cell.gameObject ? 1 : 0;
    }
    EXPECT_EQ(obstacles, 4);
    // Spawn the items directly instead of waiting for the rules to bring them, while the board is
    // still in its opening state.
    for (const int item : {Game::kIce, Game::kLightning, Game::kBomb}) game->SpawnConsumable(item);
    game->SpawnCollectable();
    game->SpawnMovingTicket();
    std::vector<GameObjectCode> placed;
    for (const auto& column : game->gameMatrix()) {
        for (const auto& cell : column) {
            // Skip the empty cells, the border and the obstacles, so that only items remain. The
            // five spawn calls and the food already on the board make the 6 expected below.
            if (cell.code != GameObjectCode::Empty && cell.code != GameObjectCode::Limit && cell.code != GameObjectCode::Obstacle) {
                EXPECT_NE(cell.gameObject.Get(), nullptr) << static_cast<int>(cell.code);
                placed.push_back(cell.code);
            }
        }
    }
    EXPECT_EQ(placed.size(), 6u) << "food, ice, lightning, bomb, a collectable and the ticket";
    // A spawned bomb is also entered in the bomb list, besides its cell on the board, and starts
    // with its full 5 s.
    ASSERT_EQ(game->bombList().size(), 1u);
    EXPECT_FLOAT_EQ(game->bombList().front()->explosionTime, 5.0f);
    // Heading Down from the start, the snake runs off the board's edge.
    ASSERT_TRUE(StepUntil([game] { return game->suiciding() || game->gameOver(); }, 60 * 8));
    const CameraAnimator* const camera = GameManager::Instance()->cameraAnimator();
    // The wait above also ends on game over, and then there is no zoom to measure, so the size is
    // checked only while the snake is dying from cause 0.
    if (game->suiciding() && game->deathCause() == 0) {
        // Halfway through the 2 s zoom towards size 11 (the game-over view cuts it short).
        Steps(60);
        EXPECT_NEAR(camera->GetVirtualSize(), (CameraAnimator::kGameSize + Game::kEdgeZoomSize) / 2.0f, 0.3f);
    }
    // Up to 4 s for the dying to end. By then the nodes have been taken off the snake, hence the
    // count of 0 below.
    ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == GameState::GameOver; }, 60 * 4));
    EXPECT_EQ(game->snake()->NodeCount(), 0);
}

// Every character casts a blob shadow on the board under the scene's main light: flat on the
// floor, fainter the higher the character hops, fading out once it is beyond the shadow's reach.
TEST_F(MiniGameScene, TheCharactersCastBlobShadowsThatFadeAsTheyRise) {
    ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == GameState::InGame; }, 30));
    PrefabList* const list = PrefabList::instance();
    ASSERT_NE(list, nullptr);
    // Expected opacity for a height. The values fall in a straight line from 0.6 on the floor to 0
    // at 5 units: 0.6 * (1 - 2/5) = 0.36 and 0.6 * (1 - 4/5) = 0.12.
    struct Case {
        float height;
        float alpha;
    };
    // The mesh's centre is 0.35 above the object, so 6 up is past the 5 + 1 units the ray reaches.
    const Case cases[] = {{0.0f, 0.6f}, {2.0f, 0.36f}, {4.0f, 0.12f}};
    // A new character for each height, destroyed at the end of the round, so no fade or placement
    // carries over from the case before.
    for (const Case& c : cases) {
        engine::GameObject* const character = list->GetRandomUsableCharacter("");
        ASSERT_NE(character, nullptr);
        character->transform().SetPosition({3.0f, c.height, 3.0f});
        Steps(2);
        const auto* const blob = character->GetComponent<BlobShadowController>();
        ASSERT_NE(blob, nullptr) << character->name();
        ASSERT_TRUE(blob->shadowEnabled()) << "the scene has its main light";
        ASSERT_NE(blob->shadow(), nullptr);
        ASSERT_NE(blob->spriteRenderer(), nullptr);
        EXPECT_EQ(blob->shadow()->transform().parent(), &character->transform());
        // The shadow is a child of the character, so its world height would rise with it. The
        // controller has to put it back on the floor, and the check is therefore on the world
        // position, not the local one.
        EXPECT_NEAR(blob->shadow()->transform().position().y, BlobShadowController::kFloorOffset, 1e-3f) << c.height;
        EXPECT_NEAR(blob->spriteRenderer()->color.a, c.alpha, 1e-3f) << c.height;
        EXPECT_EQ(blob->spriteRenderer()->color.r, 0.0f) << "a dark blob";
        world.Destroy(character);
    }
    // The second part needs one character that moves: first placed within reach at height 1, so a
    // shadow exists, then lifted to 6, where its centre at 6.35 is beyond the 6 units of the ray.
    engine::GameObject* const high = list->GetRandomUsableCharacter("");
    high->transform().SetPosition({3.0f, 1.0f, 3.0f});
    Steps(2);
    const auto* const blob = high->GetComponent<BlobShadowController>();
    // Taken as plain values before the lift, to compare with the same shadow afterwards.
    const float near = blob->spriteRenderer()->color.a;
    const engine::Vector3 placed = blob->shadow()->transform().position();
    high->transform().SetPosition({3.0f, 6.0f, 3.0f});
    // Three steps only start the fade, so the check asks for a lower opacity, not for 0. The
    // height must not change although the parent rose by 5.
    Steps(3);
    EXPECT_LT(blob->spriteRenderer()->color.a, near) << "out of reach it fades";
    EXPECT_NEAR(blob->shadow()->transform().position().y, placed.y, 1e-3f) << "and stays where it was last placed";
}

// The trail sprite template lies flat on the floor, keeping its heading, wherever it is placed.
TEST_F(MiniGameScene, TheTrailSpriteLiesFlatOnTheFloor) {
    ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == GameState::InGame; }, 30));
    engine::GameObject* const source = world.resources().LoadTemplate("Prefabs/MiniGame/Guide");
    ASSERT_NE(source, nullptr);
    // Placed above the floor and tilted by 30 degrees on purpose: both have to be corrected within
    // one step, while x, z and the yaw are kept.
    engine::GameObject* const guide =
        world.Instantiate(*source, {4.0f, 2.5f, 6.0f}, engine::Quat::Euler(30.0f, 90.0f, 0.0f));
    Steps(1);
    const engine::Transform& place = guide->transform();
    EXPECT_NEAR(place.position().y, 0.01f, 1e-4f);
    EXPECT_NEAR(place.position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(place.position().z, 6.0f, 1e-4f);
    EXPECT_NEAR(place.forward().y, 1.0f, 1e-4f) << "the sprite faces up";
    // With the forward axis pointing up, the up axis lies in the floor plane, opposite to the
    // heading. Yaw 90 heads along +x, so up points along -x.
    EXPECT_NEAR(place.up().x, -1.0f, 1e-3f) << "its heading (yaw 90) is kept";
}

}  // namespace
