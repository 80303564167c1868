/*
 * Gives the power-up handlers their shared parts: a grab effect found or made in Awake, a loss
 * subscription and removal of the used pickup. Subclasses call OnCollectableEvent here after their
 * own work to play the effect, and those that need the loss switch ListenToLose on in Awake and
 * off in OnDestroy.
 */
#include "run/pickups/powerup_handler.h"

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/collectable.h"
#include "run/pickups/pickups_texts.h"

void PowerupHandler::Awake() {
    CollectableHandler::Awake();
    m_grabEffect = GrabEffectOf(gameObject());
}

PowerupGrabEffect* PowerupHandler::GrabEffectOf(engine::GameObject& runner) {
    // Searching first lets several handlers on one runner share the effect that the first one
    // makes.
    if (PowerupGrabEffect* const found = runner.GetComponentInChildren<PowerupGrabEffect>()) return found;
    engine::World& world = runner.world();
    const engine::GameObject* const source = world.resources().LoadTemplate(PickupsTexts::kPowerupGrabEffect);
    engine::GameObject* const effect = source ? world.Instantiate(*source, &runner.transform(), false) : nullptr;
    return effect ? effect->GetComponent<PowerupGrabEffect>() : nullptr;
}

void PowerupHandler::OnCollectableEvent(Collectable* /*collectable*/) {
    // Without an effect the pickup still counts; only the visual is left out.
    if (PowerupGrabEffect* const effect = m_grabEffect.Get()) effect->Play();
}

void PowerupHandler::ListenToLose(const bool listen) {
    const auto handler = Callback<>::Bind<&PowerupHandler::OnLose>(this);
    Messenger::SetListening(listen, TovoEvent::GameStateEvents::Lose, handler);
}

void PowerupHandler::DestroyPickup(Collectable* collectable) {
    if (collectable) collectable->gameObject().world().Destroy(&collectable->gameObject());
}
