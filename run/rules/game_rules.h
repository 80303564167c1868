#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/events/id.h"
#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/character_type.h"
#include "run/rules/revive_type.h"

class PrefabManager;
class Spawner;
class ZorvikCharacter;

// The base of every game mode's rules: the score of the run (coins, distance, premium coins,
// boards, revives, play time), the game-state events turned into calls of its virtual handlers,
// the play count, the coin multiplier and the switch between default and outfit-set music.
//
// One instance per game scene registers itself as `current` when initialised. Every handler is
// subscribed through its virtual operation, so the most derived override runs; overrides call
// the base version first.
class GameRules : public engine::Component {
    ENGINE_COMPONENT(GameRules)
public:
    struct ReviveStat {
        ReviveType reviveType = ReviveType::NotSet;
        int numberRevive = 0;

        friend bool operator==(const ReviveStat&, const ReviveStat&) = default;
    };

    static void Describe(engine::TypeBuilder<GameRules>& type);

    // The registered rules of the current world; when none is registered or it was destroyed,
    // the first rules component of that world's loaded scenes, which is then registered. Never
    // another world's rules; null outside game scenes.
    static GameRules* current();

    // The run's runner; none in the base rules.
    virtual ZorvikCharacter* character() const { return nullptr; }
    virtual void SetCharacter(ZorvikCharacter* /*runner*/) {}
    // The scene's track registry (authored); none when not set.
    PrefabManager* prefabList() const { return m_prefabList.Get(); }
    void SetPrefabList(PrefabManager* registry);
    // The street spawner running this run.
    Spawner* spawnerInstance() const { return m_spawnerInstance.Get(); }
    void SetSpawnerInstance(Spawner* spawner);

    // Registers as current, empties the run values, takes the trial character and set and
    // subscribes the game-state handlers.
    virtual void Initialize();
    // Removes every subscription made by Initialize.
    virtual void Stop();
    // Derived rules re-subscribe or drop their own handler of that event.
    virtual void AddListener(ID /*id*/) {}
    virtual void RemoveListener(ID /*id*/) {}

    virtual void OnGameInitializing() {}
    virtual void OnGameInitialized() {}
    virtual void OnGameStart();
    virtual void OnIngame();
    virtual void OnGamePaused();
    virtual void OnGameResumed();
    virtual void OnGameAborted();
    virtual void OnLose();
    virtual void OnRevive(ReviveType reviveType);
    virtual void OnGameOver();
    virtual void OnReset();
    virtual void OnBoardEquipped();

    void OnDisable() override { Stop(); }
    // The destruction hook: clears `current` when it is this instance.
    void OnDestroy() override;

    // Adds the quantity times the current rules' coin multiplier, truncated toward zero.
    void AddCoins(float quantity);

    float coinValue() const { return m_coinValue; }
    // Stores and broadcasts CoinValueUpdated.
    void SetCoinValue(float value);
    float distanceValue() const { return m_distanceValue; }
    // Stores and broadcasts DistanceValueUpdated.
    void SetDistanceValue(float value);
    float premiumCoin() const { return m_premiumValue; }
    void SetPremiumCoin(float value) { m_premiumValue = value; }
    float boardsUsed() const { return m_boardsUsed; }
    float baseSpeed() const { return m_baseSpeed; }
    void SetBaseSpeed(float value) { m_baseSpeed = value; }
    float baseJumpSpeed() const { return m_baseJumpSpeed; }
    void SetBaseJumpSpeed(float value) { m_baseJumpSpeed = value; }
    int deadCounter() const { return m_deadCounter; }
    void SetDeadCounter(int value) { m_deadCounter = value; }
    int coinsMultiplier() const { return m_coinsMultiplier; }
    void SetCoinsMultiplier(int value) { m_coinsMultiplier = value; }
    CharacterCustomizationSet trySet() const { return m_trySet; }
    CharacterType tryCharacter() const { return m_tryCharacter; }

    // The revives of this run, one entry per kind in the order of first use.
    const std::vector<ReviveStat>& reviveStats() const { return m_reviveStats; }
    int reviveCount() const;
    // Seconds of real time from the run's start to its end.
    float gameTime() const { return m_gameFinishdTime - m_gameStartedTime; }
    // gameTime without the pauses and the waits for a revive.
    float gameTimeFinal() const { return gameTime() - m_timePaused; }

private:
    // The run values of a new run, without events.
    void ZeroRunValues();
    // Ends a pause: finish time and paused total move to now.
    void ClosePause();
    static void RestoreDefaultMusic();


    engine::Ref<PrefabManager> m_prefabList;
    float m_coinValue = 0.0f;
    float m_distanceValue = 0.0f;
    float m_premiumValue = 0.0f;
    float m_boardsUsed = 0.0f;
    std::vector<ReviveStat> m_reviveStats{{ReviveType::Coins, 0}, {ReviveType::RewardedAd, 0}};
    float m_gameStartedTime = 0.0f;
    float m_gameFinishdTime = 0.0f;
    float m_pauseStartedTime = 0.0f;
    float m_timePaused = 0.0f;
    float m_baseSpeed = 0.0f;
    float m_baseJumpSpeed = 0.0f;
    engine::Ref<Spawner> m_spawnerInstance;
    int m_deadCounter = 0;
    CharacterCustomizationSet m_trySet = CharacterCustomizationSet::None;
    CharacterType m_tryCharacter{};
    bool m_IsFirstPlay = true;
    int m_coinsMultiplier = 1;
};
