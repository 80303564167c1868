/*
 * Builds the board, the templates and the rules component in a headless world, and gives tests the
 * means to start a run, step it and edit cells. The constructor makes the state manager, the
 * prefab list with its templates and then the game; after that a test calls StartRun or StartedRun
 * and moves on with StepSnake. The helpers change and read the game's own matrix, so what a test
 * puts in a cell is what the rules meet at the next step.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/prefs/file_player_prefs.h"
#include "minigame/character/character_controller.h"
#include "minigame/character/follower.h"
#include "minigame/character/prefab_list.h"
#include "minigame/items/bomb_controller.h"
#include "minigame/items/collectable_random.h"
#include "minigame/items/move_and_give_cash.h"
#include "minigame/items/text_fade_effect.h"
#include "minigame/minigame_texts.h"
#include "minigame/state/game.h"
#include "minigame/state/game_state_manager.h"
#include "minigame/support/minigame_world.h"

namespace test {

// A seeded headless world with the minigame's state stack, a template list made here and the
// rules component, outside tutorial mode and without obstacles unless a test asks for them.
class SnakeWorld : public MiniGameWorld {
protected:
    using Game = Zorvik::MiniGame::Game;
    using GameState = Zorvik::MiniGame::GameState;
    using Code = Zorvik::MiniGame::GameObjectCode;
    using Direction = Zorvik::MiniGame::Direction;
    using PositionVector = Zorvik::MiniGame::PositionVector;
    using CollectableType = Zorvik::MiniGame::CollectableType;

    // The completed flag must be written here, after the base constructor has reset the prefs.
    // TutorialWorld writes 0 over it later and still gets guided runs, so the value is read after
    // construction. The fixed seed makes random choices repeat from run to run.
    SnakeWorld() {
        engine::Random::InitState(71);
        FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 1);
        states = Make<Zorvik::MiniGame::GameStateManager>("States");
        prefabs = Make<Zorvik::MiniGame::PrefabList>("Prefabs");
        MakeTemplates();
        game = Make<Game>("Game");
        game->SetObstacleNumber(0);
        game->SetStartPosition({7, 8});
    }

    // The handler keeps a reference to seen and appends each new state, not the one that was left.
    // The vector must outlive every state change raised while the handler is registered.
    void ListenStates(std::vector<GameState>& seen) {
        Zorvik::MiniGame::GameStateManager::GameStateChanged().Add(
            Callback<GameState, GameState, Zorvik::MiniGame::StateCallback>::Bind(
                &seen, [&seen](GameState, GameState next, const Zorvik::MiniGame::StateCallback&) { seen.push_back(next); }));
    }

    // Both changes take effect without a frame in between, so a test can read the fresh board
    // right after this call.
    void StartRun() {
        states->ChangeGameState(GameState::MainMenu);
        states->ChangeGameState(GameState::InGame);
    }
    // Runs frames until the start wait is over; the next step comes a full step later.
    void PassStartWait() {
        // The limit of 200 frames, about 3.3 seconds at 60 frames a second, turns a wait that
        // never ends into a failed check instead of a hang.
        for (int i = 0; i < 200 && game->initializing(); ++i) Steps(1);
        ASSERT_FALSE(game->initializing());
    }
    // The items go after StartRun, which lays them out, and before the wait, so the snake's first
    // step already meets an empty board.
    void StartedRun() {
        StartRun();
        ClearItems();
        PassStartWait();
    }
    // The frames until the loop's next step, adding the frame time as the loop does.
    int FramesPerStep() const {
        // Sums the frame time in float instead of dividing, because rounding can shift the result
        // by a frame. A rate of 0.24 gives 15 frames; at 0.25 the sum of 15 frames lands almost on
        // the rate, and rounding decides between 15 and 16.
        int frames = 0;
        for (float t = 0.0f; t < game->moveRate(); t += static_cast<float>(kFrame)) ++frames;
        return frames;
    }
    // The frame count is taken anew for each step, so a move rate that changes on the way is
    // followed. The count fits the loop only from a step boundary, which is where PassStartWait
    // stops.
    void StepSnake(const int steps = 1) {
        for (int i = 0; i < steps; ++i) Steps(FramesPerStep());
    }
    // Empties every playing cell, destroying what stood there.
    void ClearItems() {
        // Playing cells run from 1 to 13 on both axes; row and column 0 are left as they are.
        for (int x = 1; x < 14; ++x) {
            for (int y = 1; y < 14; ++y) Put({x, y}, Code::Empty, nullptr);
        }
    }
    // Sets the code and the object of a cell together, so the two cannot drift apart. A null
    // object makes a cell that exists for the rules alone.
    void Put(const PositionVector& cell, const Code code, engine::GameObject* object) {
        Zorvik::MiniGame::GameMatrixData& data = game->gameMatrix()[cell.x][cell.y];
        // The old object is destroyed unless it is the one being placed, so a cell can get a new
        // code and keep its object.
        if (data.gameObject && data.gameObject.Get() != object) world.Destroy(data.gameObject.Get());
        data = {code, object};
    }
    engine::GameObject* PutFood(const PositionVector& cell) {
        engine::GameObject* const food = prefabs->GetRandomUsableCharacter("");
        // The board's y becomes the world's z: cell (4, 3) stands at (4, 0, 3).
        food->transform().SetPosition({static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y)});
        Put(cell, Code::Food, food);
        return food;
    }
    // The cell is stored twice, in the matrix and in the controller's x and y, and both must
    // agree. Game::kBomb has to select the template that carries a BombController.
    Zorvik::MiniGame::BombController* PutBomb(const PositionVector& cell) {
        engine::GameObject* const bomb = world.Instantiate(*prefabs->GetConsumable(Game::kBomb));
        auto* const controller = bomb->GetComponent<Zorvik::MiniGame::BombController>();
        controller->x = cell.x;
        controller->y = cell.y;
        Put(cell, Code::Bomb, bomb);
        return controller;
    }
    // Lists the cells in node order and returns an empty list while there is no snake.
    std::vector<PositionVector> Cells() const {
        std::vector<PositionVector> cells;
        const auto* const snake = game->snake();
        for (int i = 0; snake && i < snake->NodeCount(); ++i) cells.push_back(snake->GetNode(i)->position());
        return cells;
    }
    // Goes over the whole matrix, including cells outside the 1 to 13 playing range, and looks at
    // codes, not at objects.
    int CountOnBoard(const Code code) const {
        int count = 0;
        for (const auto& column : game->gameMatrix()) {
            for (const auto& cell : column) count += cell.code == code ? 1 : 0;
        }
        return count;
    }
    template <class T>
    int Live() const {
        std::vector<T*> found;
        world.FindObjectsOfType(found);
        return static_cast<int>(found.size());
    }

    // These point to components that belong to the world; the constructor fills them and nothing
    // here deletes them.
    Zorvik::MiniGame::GameStateManager* states = nullptr;
    Zorvik::MiniGame::PrefabList* prefabs = nullptr;
    Game* game = nullptr;

private:
    engine::GameObject* Template(const std::string& name) { return world.CreateTemplateObject(name); }

    // A character with its pivot and a kinematic body, as the board's characters are built.
    engine::GameObject* Character(const std::string& name) {
        engine::GameObject* const shape = Template(name);
        shape->AddComponent<Zorvik::MiniGame::CharacterController>();
        shape->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        engine::GameObject* const pivot = Template("Pivot");
        pivot->transform().SetParent(&shape->transform(), false);
        return shape;
    }

    // Fills each list of the prefab list in a fixed order. Where entries are picked by place,
    // moving one here changes what a test gets.
    void MakeTemplates() {
        for (const char* name : {"Ruv", "Verir"}) {
            prefabs->characters().push_back({Character(name)->GetComponent<Zorvik::MiniGame::CharacterController>(), {0}});
        }
        prefabs->obstacles().emplace_back(Template("Obstacle"));
        engine::GameObject* const ticket = Template("Ticket");
        ticket->AddComponent<Zorvik::MiniGame::Follower>();
        ticket->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        engine::GameObject* const coin = Template("Coin");
        coin->AddComponent<Zorvik::MiniGame::MoveAndGiveCash>();
        prefabs->coins() = {ticket, coin};
        for (const CollectableType type : {CollectableType::premiumCoin, CollectableType::board, CollectableType::pickupBox}) {
            engine::GameObject* const item = Template("Collectable");
            // The three items share one name; the type set on the component is what tells them
            // apart.
            item->AddComponent<Zorvik::MiniGame::CollectableRandom>()->collectableType = type;
            prefabs->collectables().emplace_back(item);
        }
        engine::GameObject* const bomb = Template("Bomb");
        bomb->AddComponent<Zorvik::MiniGame::BombController>();
        prefabs->consumable() = {Template("Ice"), Template("Lightning"), bomb};
        auto& effects = prefabs->effectList().objectList;
        for (const char* name : {"Blast", "Strike", "Debris", "Sparkle", "Puff", "Arrow"}) effects.emplace_back(Template(name));
        engine::GameObject* const text = Template("Text");
        text->AddComponent<Zorvik::MiniGame::TextFadeEffect>();
        // The text goes in as the seventh effect, index 6, and is the one entry with a
        // TextFadeEffect.
        effects.emplace_back(text);
    }
};

}  // namespace test
