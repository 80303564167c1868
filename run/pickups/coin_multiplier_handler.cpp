/*
 * Runs the timed coin multiplier. A pickup sets the factor on the CoinHandler of the same object
 * and adds time; a single coroutine counts that time down and then restores the defaults. Losing
 * the run or calling StopMultiplier takes the same way out through SetDefaultValue.
 */
#include "run/pickups/coin_multiplier_handler.h"

#include <algorithm>

#include "engine/core/time.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_multiplier.h"
#include "run/pickups/collectable.h"

void CoinMultiplierHandler::Describe(engine::TypeBuilder<CoinMultiplierHandler>& type) {
    type.Field("m_coinMultiplierTime", &CoinMultiplierHandler::m_coinMultiplierTime)
        .Field("m_coinMultiplierMaxTime", &CoinMultiplierHandler::m_coinMultiplierMaxTime);
}

void CoinMultiplierHandler::Awake() {
    PowerupHandler::Awake();
    SetCollectableEventId(TovoEvent::CollectableEvents::CoinMultiplier);
    ListenToLose(true);
}

void CoinMultiplierHandler::OnDestroy() {
    ListenToLose(false);
    PowerupHandler::OnDestroy();
}

void CoinMultiplierHandler::OnCollectableEvent(Collectable* collectable) {
    const CoinMultiplier* const multiplier = collectable ? collectable->GetComponent<CoinMultiplier>() : nullptr;
    CoinHandler* const coins = GetComponent<CoinHandler>();
    // The latest pickup's value replaces the previous one.
    if (coins && multiplier) coins->SetValueMultiplier(multiplier->multiplierValue());
    m_isActive = true;
    // Time adds up but is capped: with the default 10 and 30, a pickup at 25 seconds left gives
    // 30, not 35.
    m_remainingTime = std::clamp(m_remainingTime + m_coinMultiplierTime, -1.0f, m_coinMultiplierMaxTime);
    // Only one countdown may run, since a second would take off each frame's time twice. The time
    // is raised first because the routine ends at once when it finds none left.
    if (!m_resetRoutine.IsRunning()) m_resetRoutine = StartCoroutine(ResetRoutine());
    // Listeners get the length of one period, not the total time remaining.
    Messenger::Broadcast<CollectableType, float>(TovoEvent::CollectableEvents::CollectableTimerSet,
                                                 CollectableType::CoinMultiplier, m_coinMultiplierTime);
    DestroyPickup(collectable);
    PowerupHandler::OnCollectableEvent(collectable);
}

engine::Routine CoinMultiplierHandler::ResetRoutine() {
    // The remaining time is read afresh each frame, so a pickup during the countdown prolongs it
    // without a restart.
    while (m_remainingTime > 0.0f) {
        m_remainingTime -= engine::Time::deltaTime();
        co_await engine::WaitForNextFrame();
    }
    SetDefaultValue();
}

void CoinMultiplierHandler::SetDefaultValue() {
    if (CoinHandler* const coins = GetComponent<CoinHandler>()) coins->SetValueMultiplier(1.0f);
    m_isActive = false;
    // Needed when the reset comes early, from a loss or a direct stop, while the countdown is
    // still running.
    ExtensionMethods::StopCoroutineSafe(*this, m_resetRoutine);
    // Leftover time would be added to the next pickup: 12 seconds left would make it start at 22
    // instead of 10.
    m_remainingTime = 0.0f;
}
