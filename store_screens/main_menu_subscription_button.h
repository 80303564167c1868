#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The highlight of the main menu's subscription button, which invites players who never
// subscribed. Shown until the subscription page opens or the player ever owned a subscription.
class MainMenuSubscriptionButton : public engine::Component {
    ENGINE_COMPONENT(MainMenuSubscriptionButton)
public:
    static void Describe(engine::TypeBuilder<MainMenuSubscriptionButton>& type);

    // The one in the scene; a found one survives scene loads.
    static MainMenuSubscriptionButton* Instance();

    void Start() override;
    // Hides the highlight for good ("button_highlight_available" false, saved with the next save).
    void DisableButton();

private:
    engine::Ref<engine::GameObject> m_HighlightGo;
    engine::Ref<engine::Animator> m_Animator;
};
