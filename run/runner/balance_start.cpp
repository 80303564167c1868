/*
 * Exchanges a runner's input objects for the time it spends in the trigger. Entering switches the
 * active ones off, keeps a name and creates the balance input under the runner's root; leaving
 * destroys it and finds the old input by that name. The two calls share this state in the
 * component's fields, so it describes one runner at a time.
 */
#include "run/runner/balance_start.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/pickups_texts.h"
#include "run/rules/rules_texts.h"
#include "run/runner/character_balance_input.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"

// Used on entry and exit alike, so the name is looked up under the root it was taken from. The
// fallback parent can be null, which both callers check.
engine::Transform* BalanceStart::RunnerRoot(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (ZorvikCharacter* runner = object.GetComponentInParent<ZorvikCharacter>()) return &runner->transform();
    return object.transform().parent();
}

void BalanceStart::Describe(engine::TypeBuilder<BalanceStart>& type) {
    type.Field("balanceInput", &BalanceStart::balanceInput);
}

void BalanceStart::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != PickupsTexts::kPlayerTag) return;
    Messenger::Broadcast<>(TovoEvent::BalanceSectionEvents::BalanceStart);
    engine::GameObject& motorObject = other.gameObject();
    ZorvikCharacter* runner = motorObject.GetComponentInParent<ZorvikCharacter>();
    engine::Transform* root = RunnerRoot(other);
    if (!root) return;
    for (engine::Transform* child : root->children()) {
        engine::GameObject& object = child->gameObject();
        // Inputs that are already off are passed over, so the exit does not switch on one that was
        // not in use.
        if (object.tag() != RulesTexts::kInputTag || !object.activeSelf()) continue;
        object.SetActive(false);
        previousInput = object.name();
    }
    const engine::GameObject* source = balanceInput.Get();
    if (!source) {
        engine::Log::Warning("BalanceStart on '" + gameObject().name() + "' has no balance input template");
        return;
    }
    engine::GameObject* created = gameObject().world().Instantiate(*source, root);
    created->SetName(RulesTexts::kBalanceInputName);
    input = created;
    m_characterBalanceInput = created->GetComponent<CharacterBalanceInput>();
    CharacterBalanceInput* balance = m_characterBalanceInput.Get();
    if (!balance) return;
    balance->SetPreviousInput(previousInput);
    balance->SetMotorObject(&motorObject);
    // Without a runner above the collider the motor is searched for directly, and the armature
    // stays null.
    balance->SetMotor(runner ? runner->motor() : motorObject.GetComponentInParent<KinematicRigidbodyCharacterMotor>());
    balance->SetArmature(runner ? runner->armature() : nullptr);
}

void BalanceStart::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag() != PickupsTexts::kPlayerTag) return;
    Messenger::Broadcast<>(TovoEvent::BalanceSectionEvents::BalanceEnd);
    // Ended before the old input returns and before its object is destroyed.
    if (CharacterBalanceInput* balance = m_characterBalanceInput.Get()) balance->EndBalance();
    engine::Transform* root = RunnerRoot(other);
    // With no root or no kept name nothing is switched back on.
    if (engine::Transform* previous = root && !previousInput.empty() ? root->Find(previousInput) : nullptr) {
        previous->gameObject().SetActive(true);
    }
    if (engine::GameObject* created = input.Get()) gameObject().world().Destroy(created);
    input = nullptr;
    m_characterBalanceInput = nullptr;
}
