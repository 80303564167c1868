#include <gtest/gtest.h>

#include "engine/animation/animator.h"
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

namespace {

using namespace Zorvik::MiniGame;

// The authored scene "MiniGame" in a world with the game's screens.
class MiniGameScene : public test::ScreensWorld {
protected:
    MiniGameScene() {
        RegisterMiniGameTypes();
        world.LoadScene("MiniGame");
    }
    template <class T>
    int Count() const {
        std::vector<T*> found;
        world.FindObjectsOfType(found);
        return static_cast<int>(found.size());
    }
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
    Steps(130);  // the 2 s move to the game view
    EXPECT_NEAR(camera->GetVirtualSize(), CameraAnimator::kGameSize, 1e-3f);
    EXPECT_EQ(GameManager::Instance()->panel(GameManager::kPanelInGame)->activeSelf(), true);
    EXPECT_EQ(GameManager::Instance()->panel(GameManager::kPanelPause)->activeSelf(), false);
}

TEST_F(MiniGameScene, TheTemplatesMakeAnimatedCharacters) {
    Steps(2);
    PrefabList* const list = PrefabList::instance();
    ASSERT_NE(list, nullptr);
    for (engine::GameObject* const made : {list->GetCharacterUsableDefault(), list->GetRandomUsableCharacter("")}) {
        ASSERT_NE(made, nullptr);
        auto* const character = made->GetComponent<CharacterController>();
        ASSERT_NE(character, nullptr);
        ASSERT_NE(character->animator(), nullptr);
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
    const engine::Ref<GameManager> first = GameManager::Instance();
    first->RestartGame();
    Steps(1);
    EXPECT_EQ(first.Get(), nullptr);
    ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == GameState::InGame; }, 30));
    // The new scene's state manager started a fresh stack.
    EXPECT_EQ(GameStateManager::stateStack(), (std::vector<GameState>{GameState::None, GameState::MainMenu, GameState::InGame}));
    ExpectOneOfEach();
}

}  // namespace
