#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class CharacterBalanceInput;

// The trigger of a balance section: while the runner is inside it, its regular input object is
// off and a balance input made from the template steers it.
class BalanceStart : public engine::Component {
    ENGINE_COMPONENT(BalanceStart)
public:
    static void Describe(engine::TypeBuilder<BalanceStart>& type);

    // Only the runner's collider (tag "Player") counts: a projectile or a vehicle passing through
    // starts no section.
    // Broadcasts BalanceStart, switches the runner's active "Input" children off and gives the
    // runner a balance input.
    void OnTriggerEnter(engine::Collider& other) override;
    // Broadcasts BalanceEnd, ends and removes the balance input and switches the input object
    // back on.
    void OnTriggerExit(engine::Collider& other) override;
    void ShowTutorialA() {}

    engine::GameObject* balanceInputTemplate() const { return balanceInput.Get(); }
    void SetBalanceInputTemplate(engine::GameObject* source) { balanceInput = source; }
    CharacterBalanceInput* balanceInputComponent() const { return m_characterBalanceInput.Get(); }

private:
    // The runner's root object: the one of the runner above the collider (the runner carries its
    // capsule on that root), else the collider's parent.
    static engine::Transform* RunnerRoot(engine::Collider& other);

    engine::Ref<engine::GameObject> balanceInput;
    engine::Ref<engine::GameObject> input;
    engine::Ref<CharacterBalanceInput> m_characterBalanceInput;
    std::string previousInput;
};
