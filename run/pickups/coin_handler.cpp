/*
 * Turns a collected coin into run totals, chest effects and a return to the pool. Initialize
 * caches the rules and spawner manager and prepares the effects, and OnCollectableEvent then uses
 * them for each coin, whether it was touched or pulled in by a magnet. Each cached reference is
 * tested before use, so a missing effect or rules object only drops its own part of the work.
 */
#include "run/pickups/coin_handler.h"

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/pool_object.h"
#include "run/pickups/chest_bone.h"
#include "run/pickups/coin.h"
#include "run/pickups/collectable.h"
#include "run/pickups/pickups_texts.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/coins/coin_spawner_manager.h"

// The runner reference must be set before this runs, because LoadEffect reads it and gives no
// effect without it. The multiplier starts again at 1.
void CoinHandler::Initialize() {
    m_currentRules = GameRules::current();
    m_spawnerManager = CoinSpawnerManager::Instance();
    m_valueMultiplier = 1.0f;
    SetCollectableEventId(TovoEvent::CollectableEvents::Coin);
    m_coinGrabGlow = LoadEffect(PickupsTexts::kCoinGrabGlow);
    m_coinGrabSparkles = LoadEffect(PickupsTexts::kCoinGrabSparkles);
    m_premiumCoinGrabGlow = LoadEffect(PickupsTexts::kPremiumCoinGrabGlow);
}

engine::ParticleSystem* CoinHandler::LoadEffect(const std::string_view path) {
    ZorvikCharacter* const runner = m_character.Get();
    const engine::GameObject* const source = gameObject().world().resources().LoadTemplate(path);
    // Without a runner or a template the result is null and nothing is logged here; the error
    // below is for a copy that failed or holds no particle system.
    if (!runner || !source) return nullptr;
    engine::GameObject* const effect = InstantiateOnChest(*runner, *source);
    engine::ParticleSystem* const particles = effect ? effect->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (!particles) {
        engine::Log::Error(engine::FormatText(PickupsTexts::kMissingEffect, {path}));
        return nullptr;
    }
    // The effect waits stopped on the chest until a coin plays it or makes it emit.
    particles->Stop();
    return particles;
}

CoinSpawnerManager* CoinHandler::spawnerManager() {
    // An empty reference is looked up again on each call, so a manager that appears after
    // Initialize is still found.
    if (!m_spawnerManager) m_spawnerManager = CoinSpawnerManager::Instance();
    return m_spawnerManager.Get();
}

void CoinHandler::OnCollectableEvent(Collectable* collectable) {
    const Coin* const coin = collectable ? collectable->GetComponent<Coin>() : nullptr;
    if (!coin) return;
    GameRules* const rules = m_currentRules.Get();
    if (coin->isPremium()) {
        // Premium coins are counted one by one, whatever the multiplier.
        if (rules) rules->SetPremiumCoin(rules->premiumCoin() + 1.0f);
        if (CoinSpawnerManager* const manager = spawnerManager()) manager->pickPremiumCoin();
        if (engine::ParticleSystem* const glow = m_premiumCoinGrabGlow.Get()) glow->Play();
    } else {
        // A coin worth 3 under a multiplier of 2 adds 6.
        if (rules) rules->AddCoins(m_valueMultiplier * static_cast<float>(coin->value()));
        if (engine::ParticleSystem* const glow = m_coinGrabGlow.Get()) glow->Emit(1);
    }
    if (engine::ParticleSystem* const sparkles = m_coinGrabSparkles.Get()) sparkles->Emit(2);
    // The coin goes back last, after its value and premium flag have been read. A coin without a
    // PoolObject is left as it is.
    if (PoolObject* const pooled = collectable->GetComponent<PoolObject>()) pooled->SetIsActive(false);
}
