/*
 * Runs the coin magnet in numbered periods, each one a MagnetRoutine with its own CoinMagnet and,
 * if the pickup provides one, its own prop. OnCollectableEvent either starts a period or refills
 * m_remainingMagnetTime, which the running routine counts down and StopMagnet or a loss sets to
 * zero. After the countdown the routine waits for its coins, takes off the prop and reports the
 * end only if no newer period has started.
 */
#include "run/pickups/magnet_handler.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/chest_bone.h"
#include "run/pickups/coin_magnet.h"
#include "run/pickups/rig_prop.h"
#include "run/runner/zorvik_character.h"

namespace {
using PowerUpEvents = TovoEvent::PowerUpEvents;
constexpr auto kMagnetTimerSet = TovoEvent::CollectableEvents::CollectableTimerSet;
}  // namespace

void MagnetHandler::Initialize(const float magnetDuration, const float magnetRadius) {
    m_magnetDuration = magnetDuration;
    m_magnetRadius = magnetRadius;
}

void MagnetHandler::Awake() {
    PowerupHandler::Awake();
    SetCollectableEventId(TovoEvent::CollectableEvents::Magnet);
    ListenToLose(true);
}

void MagnetHandler::OnDestroy() {
    ListenToLose(false);
    PowerupHandler::OnDestroy();
}

void MagnetHandler::OnCollectableEvent(Collectable* collectable) {
    m_isActive = true;
    ZorvikCharacter* const runner = m_character.Get();
    // Tests the time and not m_isActive, which stays true while an ended period finishes its
    // pulls; a pickup in that gap starts a new period. A refill sets the time and does not add:
    // with a duration of 10 and 3 left it becomes 10, not 13.
    if (m_remainingMagnetTime <= 0.0f && runner) {
        const auto* const pickup = dynamic_cast<const AttachableCollectable*>(collectable);
        const auto* const provider = pickup ? pickup->attachmentPrefabProvider() : nullptr;
        const engine::GameObject* const prefab = provider ? provider->SolvePrefab(runner) : nullptr;
        ZK::Attachment::CharacterAttachment* const prop = prefab ? InstantiateProp(gameObject().world(), *prefab) : nullptr;
        StartCoroutine(MagnetRoutine(m_magnetDuration, m_magnetRadius, prop));
    } else {
        // A running magnet is refilled to the full time; no second prop or magnet.
        m_remainingMagnetTime = m_magnetDuration;
    }
    Messenger::Broadcast<CollectableType, float>(kMagnetTimerSet, CollectableType::Magnet, m_magnetDuration);
    DestroyPickup(collectable);
    PowerupHandler::OnCollectableEvent(collectable);
}

engine::Routine MagnetHandler::MagnetRoutine(const float duration, const float radius,
                                             const engine::Ref<ZK::Attachment::CharacterAttachment> magnetAttachment) {
    // If period 1 is finishing its pulls when a pickup starts period 2, it later finds m_period at
    // 2 and leaves without broadcasting MagnetOver.
    const int period = ++m_period;
    Messenger::Broadcast<>(PowerUpEvents::MagnetEquipped);
    ZorvikCharacter& runner = *m_character.Get();
    // A prop that fails to attach stays, unworn, as the target; without one the coins fly to the chest.
    if (magnetAttachment) magnetAttachment->Attach(runner.armature());
    engine::GameObject* const target = magnetAttachment ? &magnetAttachment->gameObject() : &ChestBone(runner).gameObject();
    const engine::Ref<CoinMagnet> magnet = gameObject().AddComponent<CoinMagnet>();
    magnet->StartMagnet(radius, kCoinGrabTime, target);

    m_remainingMagnetTime = duration;
    while (m_remainingMagnetTime > 0.0f) {
        m_remainingMagnetTime -= engine::Time::deltaTime();
        co_await engine::WaitForNextFrame();
    }
    // The last subtraction can leave a negative value, such as 0.01 - 0.016 = -0.006, which time()
    // would report while the pulls finish.
    m_remainingMagnetTime = 0.0f;
    // This period's pulls arrive before its prop goes.
    if (CoinMagnet* const own = magnet.Get()) co_await own->StartCoroutine(own->StopMagnet());

    if (ZK::Attachment::CharacterAttachment* const prop = magnetAttachment.Get()) {
        // Looked up again, since the runner may have gone during the waits.
        const ZorvikCharacter* const wearer = m_character.Get();
        prop->Dettach(wearer ? wearer->armature() : nullptr);
        gameObject().world().Destroy(&prop->gameObject());
    }
    // A newer period has begun meanwhile: the power-up goes on and its end is that period's to tell.
    if (period != m_period) co_return;
    m_isActive = false;
    Messenger::Broadcast<>(PowerUpEvents::MagnetOver);
    Messenger::Broadcast<CollectableType, float>(kMagnetTimerSet, CollectableType::Magnet, 0.0f);
}
