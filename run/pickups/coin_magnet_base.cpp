/*
 * Keeps the state both magnets share: whether they catch, how many pulls run and where coins fly.
 * Begin opens the catching, StartPull and EndPull raise and lower the pull count around each
 * derived Pull, and StopMagnet waits for that count to reach zero before it destroys anything.
 */
#include "run/pickups/coin_magnet_base.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "run/pickups/collectable.h"
#include "run/pickups/pickups_texts.h"
#include "run/sound/collectable_sound.h"

engine::GameObject& CoinMagnetBase::Begin(engine::GameObject* target, const float coinGrabTime) {
    m_magnetTarget = target;
    engine::GameObject& child = *gameObject().world().CreateGameObject(std::string(TypeName()) + " Trigger");
    // As a child with an identity pose, the trigger moves along with the magnet's object.
    child.transform().SetParent(&transform(), false);
    ExtensionMethods::ResetTransformation(child.transform());
    child.SetLayer(kTriggerLayer);
    m_child = &child;
    m_coinGrabTime = coinGrabTime;
    m_pullCount = 0;
    m_forceFinish = false;
    m_active = true;
    return child;
}

bool CoinMagnetBase::Catches(const engine::Collider& other) const {
    return m_active && other.enabled() && other.gameObject().CompareTag(PickupsTexts::kCoinTag);
}

engine::Vector3 CoinMagnetBase::MagnetPoint() const {
    const engine::GameObject* const target = m_magnetTarget.Get();
    return target ? target->transform().position() : transform().position();
}

void CoinMagnetBase::StartPull(engine::Collider& coin) {
    // The count goes up before the coroutine starts, so a pull that ended during the start would
    // still balance; a refused start takes it back.
    ++m_pullCount;
    if (!StartCoroutine(Pull(&coin.gameObject()))) --m_pullCount;
    // With its collider off the coin fails Catches and is ignored by Collectable::OnTriggerEnter,
    // so it is collected once.
    coin.SetEnabled(false);
}

void CoinMagnetBase::EndPull(const engine::Ref<engine::GameObject>& coin) {
    // This comes before the early return, because StopMagnet would wait forever on a destroyed
    // coin that stayed counted.
    --m_pullCount;
    const engine::GameObject* const arrived = coin.Get();
    Collectable* const collectable = arrived ? arrived->GetComponent<Collectable>() : nullptr;
    if (!collectable) return;
    if (auto* const sound = dynamic_cast<CollectableSound*>(collectable)) sound->PlaySound();
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Coin, collectable);
}

engine::Routine CoinMagnetBase::StopMagnet() {
    // Catching ends first, so no new pull can raise the count while the loop below waits for it to
    // fall.
    m_active = false;
    m_forceFinish = true;
    while (m_pullCount > 0) co_await engine::WaitForNextFrame();
    // The component is still alive here, so the override can use its siblings; destroying it comes
    // last.
    OnStopped();
    engine::World& world = gameObject().world();
    if (engine::GameObject* const child = m_child.Get()) world.Destroy(child);
    world.Destroy(this);
}
