/*
 * Drives show and hide by setting an animator trigger and polling the first layer's state name
 * each frame until the animation has passed. Play and Revert share m_animatorRoutine, which
 * isTransition reads. Each clears it before telling the screen that the transition has finished.
 */
#include "gui/screens/gui_transition_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/screens_texts.h"

namespace UI {

void GUITransitionAnimator::Describe(engine::TypeBuilder<GUITransitionAnimator>& type) {
    type.Base<GUITransitionBase>().Field("m_animator", &GUITransitionAnimator::m_animator);
}

GUIBase* GUITransitionAnimator::guiBase() const {
    if (!m_guiBase) m_guiBase = GetComponent<GUIBase>();
    return m_guiBase.Get();
}

engine::Coroutine GUITransitionAnimator::BeginTransition(const bool activeState, Action callback) {
    // The caller gets the running handle even when it asked for the opposite direction.
    if (m_animatorRoutine.IsRunning()) return m_animatorRoutine;
    const engine::Coroutine started = StartCoroutine(Play(activeState, std::move(callback)));
    m_animatorRoutine = started.IsRunning() ? started : engine::Coroutine();
    return started;
}

engine::Coroutine GUITransitionAnimator::RevertTransition() {
    StopCoroutine(m_animatorRoutine);
    const engine::Coroutine started = StartCoroutine(Revert());
    m_animatorRoutine = started.IsRunning() ? started : engine::Coroutine();
    return started;
}

// Without an animator the name is empty, which matches neither wait in Play and so ends both.
std::string GUITransitionAnimator::CurrentState() const {
    const engine::Animator* const player = m_animator.Get();
    return player ? player->GetCurrentAnimatorStateInfo(0).name : std::string();
}

engine::Routine GUITransitionAnimator::Play(const bool activeState, const Action callback) {
    if (GUIBase* screen = guiBase()) screen->TransitionStart();
    const std::string_view target = activeState ? ScreensTexts::kShowTrigger : ScreensTexts::kHideTrigger;
    if (engine::Animator* const player = m_animator.Get()) {
        // The trigger's name must also be the state's name. Waiting, Waiting, Show, Show, Waiting
        // on successive frames ends the play on the fifth.
        player->SetTrigger(target);
        while (CurrentState() == ScreensTexts::kWaitingState) co_await engine::WaitForNextFrame();
        while (CurrentState() == target) co_await engine::WaitForNextFrame();
    } else {
        engine::Log::Error(engine::FormatText(ScreensTexts::kMissingAnimator, {gameObject().name()}));
    }
    // Cleared before the hook and the callback, so a BeginTransition made from them starts instead
    // of returning this routine.
    m_animatorRoutine = {};
    if (GUIBase* screen = guiBase()) screen->TransitionFinish();
    if (callback) callback();
}

engine::Routine GUITransitionAnimator::Revert() {
    if (engine::Animator* const player = m_animator.Get()) {
        // The loop tests m_animator too, since the empty name of a lost animator would never equal
        // the waiting state.
        player->SetTrigger(ScreensTexts::kShowTrigger);
        while (m_animator && CurrentState() != ScreensTexts::kWaitingState) co_await engine::WaitForNextFrame();
    }
    m_animatorRoutine = {};
    if (GUIBase* screen = guiBase()) screen->TransitionFinish();
}

}  // namespace UI
