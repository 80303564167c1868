#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class TovoCharacterIA;
class ZorvikCharacter;
namespace UI {
class GUIBase;
}

// Lets the game play itself for unattended runs: on each focused screen it presses on (the
// endless revive's coin continue, the race home's quick match) and puts a bot driver on the
// player's runner once a run or race screen shows.
class TovoUIHelper : public engine::Component {
    ENGINE_COMPONENT(TovoUIHelper)
public:
    static void Describe(engine::TypeBuilder<TovoUIHelper>& type);

    void Start() override;
    void OnDestroy() override;

    void OnFocusUI(UI::GUIBase* screen);
    // A driver from m_tovoCharacteIA, activated on the runner; null without a template.
    TovoCharacterIA* InstantiateIA(ZorvikCharacter* runner) const;

    int numberMatch() const { return m_numberMatch; }
    TovoCharacterIA* driver() const { return m_tovoCharacteIAInstance.Get(); }

private:
    void Subscribe(bool add);
    // Puts a driver on the runner unless one was made already.
    void DriveOnce(ZorvikCharacter* runner);

    engine::Ref<engine::GameObject> m_tovoCharacteIA;
    bool m_infinite = false;
    int m_numberMatch = 0;
    engine::Ref<TovoCharacterIA> m_tovoCharacteIAInstance;
    bool m_subscribed = false;
};
