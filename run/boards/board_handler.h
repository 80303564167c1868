#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "run/pickups/i_power_up.h"

class Board;
class ObstacleController;
class PrefabManager;
class ZorvikCharacter;

namespace engine {
class Collider;
class World;
}  // namespace engine

namespace ZK {

// The base of the two board kinds on a runner: a timed period during which the worn board takes
// the runner's hits instead of the rules. All board handlers of a world share one worn board,
// held weakly so a destroyed board reads as none.
class BoardHandler : public engine::Component, public IPowerUp {
    ENGINE_COMPONENT_NAMED(BoardHandler, "ZK.BoardHandler")
public:
    static constexpr float kDefaultObstacleDestroyRadius = 10.0f;

    static void Describe(engine::TypeBuilder<BoardHandler>& type);

    // The board the runners of the world wear; none when none is worn.
    static Board* boardInstance(engine::World& world);

    void Initialize(float boardTime, float obstacleDestroyRadius, PrefabManager* prefabList);

    bool isActive() const override { return m_isActive; }
    float time() const override { return m_remainingTime; }
    CollectableType powerUpType() const override { return CollectableType::Board; }
    bool isBoardEquipped() const;
    float boardTime() const { return m_boardTime; }
    float obstacleDestroyRadius() const { return m_obstacleDestroyRadius; }
    ZorvikCharacter* character() const { return m_character.Get(); }

    void Awake() override;
    void OnDestroy() override;

    virtual void OnUseBoard() {}
    // Starts the period, or refills it to the full board time (times do not add up).
    virtual void OnBoardEquipped();
    virtual void EquipBoard(const engine::GameObject* /*boardPrefab*/) {}
    // Ends an active period: the worn board goes, the hits go back to the rules (BoardOver).
    void UnequipBoard();
    virtual void OnCharacterSideCollision(const engine::Collision& /*collision*/) {}
    virtual void OnCharacterFrontCollision(const engine::Collision& /*collision*/) {}
    // Landing on a deadly obstacle puts the runner back on a safe spot and ends the board, one
    // repositioning at a time.
    virtual void OnCharacterGrounded(engine::GameObject* floor);

    // Destroys every destructible obstacle with a solid collider on the layers "Obstacle" or
    // "Default" within the destroy radius of the handler.
    void DeleteObstacles();

protected:
    // Puts a copy of the template on the runner as the shared board and hands the runner's hits
    // to this handler; nothing while a board is worn.
    void WearBoard(const engine::GameObject* boardPrefab);
    // A hit on an obstacle: smoke at it, BoardCollision, and the runner put past an
    // indestructible one or the obstacles around it cleared. Colliders without an obstacle are
    // ignored.
    void AbsorbHit(const engine::Collision& collision, bool loseBoard);
    // The obstacle the floor belongs to when it kills on walk-over and the runner lives.
    ObstacleController* DeadlyFloor(engine::GameObject* floor) const;
    engine::Routine Reposition(engine::Ref<ObstacleController> obstacle, bool endBoard);
    PrefabManager* prefabList() const { return m_prefabList.Get(); }

    engine::Ref<ZorvikCharacter> m_character;
    engine::Coroutine m_reposition;

private:
    void ListenToHits(bool listen);
    void PutRunnerBack(const ObstacleController& obstacle) const;
    engine::Routine Countdown();

    float m_boardTime = 0.0f;
    float m_obstacleDestroyRadius = kDefaultObstacleDestroyRadius;
    engine::Ref<PrefabManager> m_prefabList;
    engine::Coroutine m_countdown;
    bool m_isActive = false;
    float m_remainingTime = 0.0f;
    bool m_listensToHits = false;
    std::vector<engine::Collider*> m_overlaps;
    int m_clearMask = 0;
};

}  // namespace ZK
