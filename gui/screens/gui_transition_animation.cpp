/*
 * Plays a clip by hand: a coroutine adds each frame's elapsed time to m_progressTime and samples
 * the pose there, until the clip's end or, for a revert, its start. Play and Revert share
 * SampleStep for the step and EndClip for the ending. m_currentAnimationState is set while a clip
 * runs and is what isTransition reports. The GUIBase on the same object, when there is one, hears
 * of the start and the finish.
 */
#include "gui/screens/gui_transition_animation.h"

#include "engine/animation/animation.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/screens_texts.h"

namespace UI {

void GUITransitionAnimation::Describe(engine::TypeBuilder<GUITransitionAnimation>& type) {
    type.Base<GUITransitionBase>()
        .Field("m_animation", &GUITransitionAnimation::m_animation)
        .Field("m_openAnimationClipName", &GUITransitionAnimation::m_openAnimationClipName)
        .Field("m_closeAnimationClipName", &GUITransitionAnimation::m_closeAnimationClipName)
        .Field("m_unscaledTime", &GUITransitionAnimation::m_unscaledTime);
}

void GUITransitionAnimation::Awake() { m_guiBase = GetComponent<GUIBase>(); }

engine::Coroutine GUITransitionAnimation::BeginTransition(const bool activeState, Action callback) {
    if (m_clipRoutine) {
        StopCoroutine(m_clipRoutine);
        m_clipRoutine = {};
    }
    std::string clip = activeState ? m_openAnimationClipName : m_closeAnimationClipName;
    const engine::Coroutine started = StartCoroutine(Play(std::move(clip), std::move(callback), m_unscaledTime));
    if (started.IsRunning()) m_clipRoutine = started;
    return started;
}

engine::Coroutine GUITransitionAnimation::RevertTransition() {
    if (!m_currentAnimationState) return {};
    StopCoroutine(m_clipRoutine);
    m_clipRoutine = {};
    const engine::Coroutine started = StartCoroutine(Revert());
    if (started.IsRunning()) m_clipRoutine = started;
    return started;
}

// Callers subtract in double and only then narrow to float: at 100000 seconds a float moves in
// steps of about 0.008, half a frame at 60 per second.
double GUITransitionAnimation::Now(const bool realtime) const {
    const engine::TimeState& time = gameObject().world().time();
    return realtime ? time.realtimeSinceStartup : time.time;
}

void GUITransitionAnimation::FinishWithoutClip(const std::string& clipName, const Action& callback) {
    engine::Log::Error(engine::FormatText(ScreensTexts::kMissingClip, {gameObject().name(), clipName}));
    EndClip();
    if (callback) callback();
}

engine::Routine GUITransitionAnimation::Play(const std::string clipName, const Action callback, const bool realtime) {
    if (m_guiBase) m_guiBase->TransitionStart();
    engine::Animation* const player = m_animation.Get();
    m_currentAnimationState = player ? player->GetState(clipName) : nullptr;
    if (!m_currentAnimationState) {
        FinishWithoutClip(clipName, callback);
        co_return;
    }
    m_progressTime = 0.0f;
    player->Play(clipName);
    for (double last = Now(realtime); ;) {
        const double now = Now(realtime);
        const bool playing = SampleStep(static_cast<float>(now - last), true);
        last = now;
        // Waiting before the test leaves the last pose up until the end of its frame. With a 0.25
        // s clip and 0.1 s frames, the samples fall at about 0, 0.1, 0.2 and 0.3, and the last one
        // ends the play.
        co_await engine::WaitForEndOfFrame();
        if (!playing) break;
    }
    // Comes before the callback, which may start another transition; clearing afterwards would
    // wipe that one's state.
    EndClip();
    if (callback) callback();
}

// Calls no TransitionStart, as the interrupted transition already did; EndClip supplies the
// matching finish.
engine::Routine GUITransitionAnimation::Revert() {
    engine::Animation* const player = m_animation.Get();
    if (player) {
        player->Play(m_currentAnimationState->name);
        for (double last = Now(true); ;) {
            const double now = Now(true);
            const bool playing = SampleStep(static_cast<float>(now - last), false);
            last = now;
            co_await engine::WaitForEndOfFrame();
            if (!playing) break;
        }
    }
    EndClip();
}

bool GUITransitionAnimation::SampleStep(const float delta, const bool forward) {
    m_progressTime += forward ? delta : -delta;
    engine::Animation* const current = m_animation.Get();
    if (!current) return false;
    const float length = m_currentAnimationState->length();
    const float atEnd = forward ? 1.0f : 0.0f;
    // Avoids dividing by zero for an empty clip, which jumps to its end. For length 0.5, progress
    // 0.2 and delta 0.1, a forward step gives 0.6 and a backward step 0.2.
    m_currentAnimationState->SetNormalizedTime(length > 0.0f ? m_progressTime / length : atEnd);
    current->Sample(*m_currentAnimationState);
    const bool ended = forward ? m_progressTime >= length : m_progressTime <= 0.0f;
    if (!ended) return true;
    m_progressTime = 0.0f;
    current->Stop(m_currentAnimationState->name);
    return false;
}

// State and handle are cleared first, so TransitionFinish finds isTransition already false.
void GUITransitionAnimation::EndClip() {
    m_currentAnimationState = nullptr;
    m_clipRoutine = {};
    if (m_guiBase) m_guiBase->TransitionFinish();
}

}  // namespace UI
