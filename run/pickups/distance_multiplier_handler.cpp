/*
 * Swaps the distance counter's ratio for the pickup's when the event arrives and puts the earlier
 * one back after a delay. Initialize must find the counter and note its ratio before a pickup can
 * change it; Start does this if it has not been done yet. The delayed reset and OnLose both end in
 * SetDefaultValue, and m_pendingReset lets a loss or a new pickup call off the reset under way.
 */
#include "run/pickups/distance_multiplier_handler.h"

#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "run/pickups/collectable.h"
#include "run/pickups/distance_multiplier.h"
#include "run/runner/distance_counter.h"

void DistanceMultiplierHandler::Initialize(const float duration) {
    m_distMultiplierTime = duration;
    m_distanceCounter = GetComponent<DistanceCounter>();
    if (!m_distanceCounter) {
        gameObject().world().Destroy(this);
        return;
    }
    // Read here and not at pickup time, so a second pickup during a period cannot store the raised
    // ratio as the default.
    m_initialDistanceRatio = m_distanceCounter->distanceRatio();
}

void DistanceMultiplierHandler::Describe(engine::TypeBuilder<DistanceMultiplierHandler>& type) {
    type.Field("m_distMultiplierTime", &DistanceMultiplierHandler::m_distMultiplierTime);
}

void DistanceMultiplierHandler::Start() {
    if (!m_distanceCounter) Initialize(m_distMultiplierTime);
}

void DistanceMultiplierHandler::Awake() {
    PowerupHandler::Awake();
    SetCollectableEventId(TovoEvent::CollectableEvents::DistanceMultiplier);
    ListenToLose(true);
}

void DistanceMultiplierHandler::OnDestroy() {
    ListenToLose(false);
    PowerupHandler::OnDestroy();
}

void DistanceMultiplierHandler::OnCollectableEvent(Collectable* collectable) {
    const DistanceMultiplier* const multiplier = collectable ? collectable->GetComponent<DistanceMultiplier>() : nullptr;
    DistanceCounter* const counter = m_distanceCounter.Get();
    if (counter && multiplier) counter->SetDistanceRatio(multiplier->multiplierValue());
    // Each pickup restarts the full time: with 10 seconds, pickups at 0 and 6 end at 16, as the
    // reset due at 10 is stopped.
    ExtensionMethods::StopCoroutineSafe(*this, m_pendingReset);
    m_pendingReset = ExtensionMethods::WaitAndCall(
        *this, Callback<>::Bind<&DistanceMultiplierHandler::SetDefaultValue>(this), m_distMultiplierTime);
    DestroyPickup(collectable);
    PowerupHandler::OnCollectableEvent(collectable);
}

void DistanceMultiplierHandler::OnLose() {
    // A reset left pending would cut a later period short.
    ExtensionMethods::StopCoroutineSafe(*this, m_pendingReset);
    SetDefaultValue();
}

void DistanceMultiplierHandler::SetDefaultValue() {
    if (DistanceCounter* const counter = m_distanceCounter.Get()) counter->SetDistanceRatio(m_initialDistanceRatio);
    m_pendingReset = {};
}
