#pragma once

#include <string>

#include "character/sets/set_controller.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/events/callback.h"
#include "foundation/keys/character_customization_set.h"

class ZorvikCharacter;

namespace ZK {

// On every runner: applies the outfit set the runner wears (its sounds, animator controller and
// items; menu items only on menu screens) and removes it when the runner stops wearing it. The
// worn set is checked when the runner starts, after each part change and on ChangeEquippedSet.
class SetCustomization : public engine::Component {
    ENGINE_COMPONENT(SetCustomization)
public:
    static void Describe(engine::TypeBuilder<SetCustomization>& type);

    // Finds the runner, chains the check into its part changes and listens to ChangeEquippedSet.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The instantiated template of the worn set, or null; public state others may also set.
    SetController* currentSetObj() const { return m_currentSetObj.Get(); }
    void SetCurrentSetObj(SetController* set) { m_currentSetObj = set; }
    CharacterCustomizationSet currentSetType() const { return m_currentSetType; }
    void SetDefaultAnimator(engine::AnimatorController* controller) { m_defaultAnimator = controller; }

    // Applies the set the string wears, when it is not the one worn already.
    void CheckSet(const std::string& customization);

private:
    // Checks the runner's current string.
    void CheckCurrentString();
    void Subscribe(bool add);
    void ResetSet();
    void DestroySetObject();
    void Configure();
    void AttachItems(SetController& set) const;

    engine::Ref<ZorvikCharacter> m_character;
    engine::Ref<SetController> m_currentSetObj;
    CharacterCustomizationSet m_currentSetType = CharacterCustomizationSet::None;
    engine::Ref<SetController> m_currentSet;
    engine::Ref<engine::AnimatorController> m_defaultAnimator;
    CharacterCustomizationSet m_currentEquipSetType = CharacterCustomizationSet::None;
};

}  // namespace ZK
