/*
 * Runs the boots power-up from pickup to end. A pickup equips the prop, the higher jump and the
 * coin magnet once, sets the remaining time and starts a countdown unless one is running. The
 * countdown, or a lost run that zeroes the time, leads to UnequipBoots, which undoes all of this.
 * Messenger events tell listeners about the start, the time and the end.
 */
#include "run/pickups/boots_handler.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/rig_prop.h"
#include "run/runner/zorvik_character.h"

namespace {
using PowerUpEvents = TovoEvent::PowerUpEvents;
// Sent with the full time at each pickup and with 0 when the boots end.
constexpr auto kTimerSet = TovoEvent::CollectableEvents::CollectableTimerSet;
}  // namespace

// The duration counts from the next pickup; the jump force is read when boots are put on, so boots
// already worn keep the old one.
void BootsHandler::Initialize(const float duration, const float jumpForce) {
    m_bootsTime = duration;
    m_bootsJumpForce = jumpForce;
}

void BootsHandler::Awake() {
    PowerupHandler::Awake();
    SetCollectableEventId(TovoEvent::CollectableEvents::Boots);
    ListenToLose(true);
}

void BootsHandler::Start() {
    // Gives UnequipBoots a jump speed to restore even if a pickup came while the runner had no
    // motor and nothing was equipped.
    if (const ZorvikCharacter* const runner = m_character.Get(); runner && runner->motor()) {
        m_prevJumpForce = runner->jumpSpeed();
    }
}

void BootsHandler::OnDestroy() {
    ListenToLose(false);
    PowerupHandler::OnDestroy();
}

void BootsHandler::OnCollectableEvent(Collectable* collectable) {
    ZorvikCharacter* const runner = m_character.Get();
    // Without a motor the boots cannot go on; no prop is made for them.
    if (!m_equipped && runner && runner->motor()) {
        const auto* const pickup = dynamic_cast<const AttachableCollectable*>(collectable);
        const auto* const provider = pickup ? pickup->attachmentPrefabProvider() : nullptr;
        const engine::GameObject* const prefab = provider ? provider->SolvePrefab(runner) : nullptr;
        // A null prop is allowed: the jump and the magnet are set up all the same.
        EquipBoots(prefab ? InstantiateProp(gameObject().world(), *prefab) : nullptr);
    }
    m_isActive = true;
    // A new pickup refills to the full time; times do not add up.
    m_remainingTime = m_bootsTime;
    // A running countdown reads the refilled time by itself. With a 10 second duration and 4
    // seconds left, a pickup sets 10 again, and a second countdown would drain it twice as fast.
    if (!m_countdown.IsRunning()) m_countdown = StartCoroutine(Countdown());
    Messenger::Broadcast<>(PowerUpEvents::BootsEquipped);
    Messenger::Broadcast<CollectableType, float>(kTimerSet, CollectableType::Boots, m_bootsTime);
    DestroyPickup(collectable);
    PowerupHandler::OnCollectableEvent(collectable);
}

void BootsHandler::EquipBoots(ZK::Attachment::CharacterAttachment* bootsObject) {
    ZorvikCharacter* const runner = m_character.Get();
    if (m_equipped || !runner || !runner->motor()) return;
    m_equipped = true;
    m_bootsInstance = bootsObject;
    // Read before the raise. The m_equipped check keeps a second call from storing the raised
    // speed as the one to restore.
    m_prevJumpForce = runner->jumpSpeed();
    runner->SetJumpSpeed(m_bootsJumpForce);
    m_bootsMagnet = gameObject().AddComponent<CoinMagnetBoots>();
    m_bootsMagnet->StartMagnet(*runner, kCoinGrabTime);
    // A prop that cannot go on goes; the raised jump and the magnet stay until the boots end.
    if (bootsObject && !bootsObject->Attach(runner->armature())) {
        gameObject().world().Destroy(&bootsObject->gameObject());
        m_bootsInstance = nullptr;
    }
}

// Counts down in frame time. OnLose just sets the time to 0, so the loop ends at its next check
// and the boots come off here.
engine::Routine BootsHandler::Countdown() {
    m_remainingTime = m_bootsTime;
    while (m_remainingTime > 0.0f) {
        m_remainingTime -= engine::Time::deltaTime();
        co_await engine::WaitForNextFrame();
    }
    UnequipBoots();
}

void BootsHandler::UnequipBoots() {
    // Makes a repeated call harmless: the end events are sent once for each active period.
    if (!m_isActive) return;
    m_isActive = false;
    m_remainingTime = 0.0f;
    m_equipped = false;
    if (ZK::Attachment::CharacterAttachment* const prop = m_bootsInstance.Get()) {
        // Also when it was no longer hung: a prop left behind would lie in the street.
        const ZorvikCharacter* const runner = m_character.Get();
        prop->Dettach(runner ? runner->armature() : nullptr);
        gameObject().world().Destroy(&prop->gameObject());
    }
    m_bootsInstance = nullptr;
    // The stop routine runs on the magnet component itself, so it does not depend on this
    // handler's coroutines, and the reference can be dropped at once.
    if (CoinMagnetBoots* const magnet = m_bootsMagnet.Get()) magnet->StartCoroutine(magnet->StopMagnet());
    m_bootsMagnet = nullptr;
    if (ZorvikCharacter* const runner = m_character.Get(); runner && runner->motor()) {
        runner->SetJumpSpeed(m_prevJumpForce);
    }
    Messenger::Broadcast<>(PowerUpEvents::BootsOver);
    Messenger::Broadcast<CollectableType, float>(kTimerSet, CollectableType::Boots, 0.0f);
    // Comes last because Countdown itself may be the caller; by now all other work is done. On a
    // call from elsewhere it ends the countdown still running.
    ExtensionMethods::StopCoroutineSafe(*this, m_countdown);
}
