#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_transition_base.h"

namespace engine {
class Animation;
struct AnimationState;
}  // namespace engine

namespace UI {

class GUIBase;

// Shows and hides the screen with the clips "Open" and "Close" of the object's clip player,
// driven by its own clock: real time by default, so screens animate at time scale 0. Each end
// of frame the routine writes the pose at its time; the play ends at the end of the frame after
// the sample that reaches the clip's length. A new BeginTransition replaces a running one (whose
// callback never runs); a revert plays back in real time from the time reached.
class GUITransitionAnimation : public GUITransitionBase {
    ENGINE_COMPONENT_NAMED(GUITransitionAnimation, "UI.GUITransitionAnimation")
public:
    static void Describe(engine::TypeBuilder<GUITransitionAnimation>& type);

    void Awake() override;

    bool isTransition() const override { return m_currentAnimationState != nullptr; }
    engine::Coroutine BeginTransition(bool activeState, Action callback) override;
    engine::Coroutine GetTransition() const override { return m_clipRoutine; }
    engine::Coroutine RevertTransition() override;

    GUIBase* guiBase() const { return m_guiBase.Get(); }
    engine::Animation* animation() const { return m_animation.Get(); }
    const std::string& openAnimationClipName() const { return m_openAnimationClipName; }
    void SetOpenAnimationClipName(std::string name) { m_openAnimationClipName = std::move(name); }
    const std::string& closeAnimationClipName() const { return m_closeAnimationClipName; }
    void SetCloseAnimationClipName(std::string name) { m_closeAnimationClipName = std::move(name); }
    const engine::AnimationState* currentAnimationStatte() const { return m_currentAnimationState; }
    float progressTime() const { return m_progressTime; }
    void SetProgressTime(float seconds) { m_progressTime = seconds; }
    const engine::Coroutine& clipRoutine() const { return m_clipRoutine; }
    void SetClipRoutine(engine::Coroutine routine) { m_clipRoutine = std::move(routine); }

private:
    engine::Routine Play(std::string clipName, Action callback, bool realtime);
    engine::Routine Revert();
    // Moves the clip's time by one frame's delta forwards or backwards and samples it; false once
    // it reached its end (the clip is then stopped and the time reset).
    bool SampleStep(float delta, bool forward);
    void EndClip();
    double Now(bool realtime) const;
    // Ends a transition that cannot play: logged, then the hooks and callback as at its end.
    void FinishWithoutClip(const std::string& clipName, const Action& callback);

    engine::Ref<GUIBase> m_guiBase;
    engine::Ref<engine::Animation> m_animation;
    std::string m_openAnimationClipName = "Open";
    std::string m_closeAnimationClipName = "Close";
    bool m_unscaledTime = true;
    engine::AnimationState* m_currentAnimationState = nullptr;
    float m_progressTime = 0.0f;
    engine::Coroutine m_clipRoutine;
};

}  // namespace UI
