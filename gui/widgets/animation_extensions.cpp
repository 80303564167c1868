/*
 * Plays legacy animation clips as coroutines, choosing between two clocks. Play hands over to
 * PlayGameTime, where the engine advances the clip and the routine watches its enabled flag, or to
 * PlayRealtime, which keeps its own progress in seconds, writes it into the clip's state and
 * samples the pose. ReverseNonTimeScale runs a similar loop of its own from the end to the start.
 * An unknown clip, or an animation that goes away during playback, ends the routine without
 * onComplete.
 */
#include "gui/widgets/animation_extensions.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animation_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "gui/widgets/widget_texts.h"

namespace AnimationExtensions {
namespace {

double Now() { return engine::Time::state().realtimeSinceStartup; }

// Warns only when the animation exists but lacks the clip; an empty reference gives null silently.
engine::AnimationState* StateOf(const engine::Ref<engine::Animation>& animation, const std::string& clipName) {
    engine::Animation* const player = animation.Get();
    engine::AnimationState* const state = player ? player->GetState(clipName) : nullptr;
    if (player && !state) {
        engine::Log::Warning(std::string(WidgetTexts::kMissingClipStart) + clipName +
                             std::string(WidgetTexts::kMissingClipOn) + player->gameObject().name());
    }
    return state;
}

std::string DefaultClipName(const engine::Ref<engine::Animation>& animation) {
    const engine::AnimationClip* const clip = animation ? animation->clip() : nullptr;
    return clip ? clip->name() : std::string();
}

// Takes its arguments by value because the coroutine frame must own them across the waits.
engine::Routine PlayRealtime(engine::Ref<engine::Animation> animation, std::string clipName, const double startTime,
                             UI::Action onComplete) {
    engine::AnimationState* const state = StateOf(animation, clipName);
    if (!state) co_return;
    animation->Play(clipName);
    const bool loops = state->effectiveWrapMode() == engine::AnimationWrapMode::Loop;
    double progress = startTime;
    double last = Now();
    while (true) {
        const float length = state->length();
        // Clamped so the last pose is the clip's exact end: with a length of 0.5 and a progress of
        // 0.6 the state gets 0.5, and the check below then ends or restarts the clip.
        state->time = static_cast<float>(std::min(progress, static_cast<double>(length)));
        animation->Sample(*state);
        if (progress >= length) {
            if (!loops) break;
            progress = 0.0;
        }
        co_await engine::WaitForEndOfFrame();
        // The animation can be destroyed during the wait, so it is tested before the state is
        // touched again.
        if (!animation) co_return;
        const double now = Now();
        progress += now - last;
        last = now;
    }
    animation->Stop(clipName);
    co_await engine::WaitForNextFrame();
    if (onComplete) onComplete();
}

engine::Routine PlayGameTime(engine::Ref<engine::Animation> animation, std::string clipName, UI::Action onComplete) {
    engine::AnimationState* const state = StateOf(animation, clipName);
    if (!state) co_return;
    animation->Play(clipName);
    // With nobody to notify, the engine plays the clip on without this routine.
    if (!onComplete) co_return;
    while (animation && state->enabled) co_await engine::WaitForNextFrame();
    if (!animation) co_return;
    co_await engine::WaitForNextFrame();
    if (onComplete) onComplete();
}

}  // namespace

engine::Routine Play(engine::Ref<engine::Animation> animation, std::string clipName, bool useTimeScale,
                     UI::Action onComplete) {
    if (useTimeScale) return PlayGameTime(std::move(animation), std::move(clipName), std::move(onComplete));
    return PlayRealtime(std::move(animation), std::move(clipName), 0.0, std::move(onComplete));
}

engine::Routine PlayFromTime(engine::Ref<engine::Animation> animation, std::string clipName, const float startTime,
                             UI::Action onComplete) {
    return PlayRealtime(std::move(animation), std::move(clipName), startTime, std::move(onComplete));
}

engine::Routine Play(engine::Ref<engine::Animation> animation, bool useTimeScale, UI::Action onComplete) {
    // Read before animation is moved into the call below.
    std::string clipName = DefaultClipName(animation);
    return Play(std::move(animation), std::move(clipName), useTimeScale, std::move(onComplete));
}

engine::Routine ReverseNonTimeScale(engine::Ref<engine::Animation> animation, std::string clipName,
                                    UI::Action onComplete) {
    engine::AnimationState* const state = StateOf(animation, clipName);
    if (!state) co_return;
    animation->SetClip(clipName);
    double progress = 0.0;
    double last = Now();
    while (true) {
        const float length = state->length();
        const bool done = progress >= length;
        animation->Play(clipName);
        // Time runs backwards from 1: at 0.5 s of a 2 s clip the value is 0.75. A clip without
        // length is done on the first pass and goes to 0, which also avoids dividing by zero.
        state->SetNormalizedTime(done || length <= 0.0f ? 0.0f : 1.0f - static_cast<float>(progress / length));
        animation->Sample(*state);
        animation->Stop(clipName);
        if (done) break;
        co_await engine::WaitForEndOfFrame();
        if (!animation) co_return;
        const double now = Now();
        progress += now - last;
        last = now;
    }
    co_await engine::WaitForNextFrame();
    if (onComplete) onComplete();
}

}  // namespace AnimationExtensions
