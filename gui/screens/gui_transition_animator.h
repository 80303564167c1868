#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_transition_base.h"

namespace engine {
class Animator;
}

namespace UI {

class GUIBase;

// Shows and hides the screen through the object's animator: the triggers "Show" and "Hide",
// then waits while its first layer is in "Waiting" and while it is in the target state. A
// request while a routine runs is ignored (its callback dropped). It reports a transition while
// its routine runs.
class GUITransitionAnimator : public GUITransitionBase {
    ENGINE_COMPONENT_NAMED(GUITransitionAnimator, "UI.GUITransitionAnimator")
public:
    static void Describe(engine::TypeBuilder<GUITransitionAnimator>& type);

    bool isTransition() const override { return m_animatorRoutine.IsRunning(); }
    engine::Coroutine BeginTransition(bool activeState, Action callback) override;
    engine::Coroutine GetTransition() const override { return m_animatorRoutine; }
    engine::Coroutine RevertTransition() override;

    GUIBase* guiBase() const;
    engine::Animator* animator() const { return m_animator.Get(); }
    const engine::Coroutine& animatorRoutine() const { return m_animatorRoutine; }
    void SetAnimatorRoutine(engine::Coroutine routine) { m_animatorRoutine = std::move(routine); }

private:
    engine::Routine Play(bool activeState, Action callback);
    engine::Routine Revert();
    std::string CurrentState() const;

    mutable engine::Ref<GUIBase> m_guiBase;
    engine::Ref<engine::Animator> m_animator;
    engine::Coroutine m_animatorRoutine;
};

}  // namespace UI
