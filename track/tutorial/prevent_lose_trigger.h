#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "run/runner/get_speed_multiplier_delegate.h"

class ZorvikCharacter;

// Keeps a learning runner from losing: while it is inside the trigger, a front hit reverses its
// speed (once) so it runs back out, and a side hit bounces it to its last lane. Leaving the
// trigger restores forward running and disarms it until the next entry; a board disarms it too.
class PreventLoseTrigger : public engine::Component {
    ENGINE_COMPONENT(PreventLoseTrigger)
public:
    // The link put into the runner's speed chain: speed := -speed.
    void GetSpeedMultiplier(float& speed) const { speed = -speed; }
    // Destroys the trigger's object.
    void Destroy();
    // Both stop the hit handlers while a runner is inside.
    void OnBoardEquipped();
    void OnBoardOver();
    void OnCharacterFrontCollision(const engine::Collision& collision);
    void OnCharacterSideCollision(const engine::Collision& collision);

    ZorvikCharacter* character() const { return m_character.Get(); }
    bool added() const { return m_added; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<PreventLoseTrigger>& type);

private:
    void ListenToHits(bool add);
    void ListenToBoards(bool add);
    // Takes the reversal out of the runner's speed chain when it is in.
    void RemoveReversal();
    SpeedMultiplierEntry Reversal();

    engine::Ref<ZorvikCharacter> m_character;
    bool m_added = false;
};
